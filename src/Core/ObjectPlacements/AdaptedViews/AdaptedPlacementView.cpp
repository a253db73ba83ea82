/*
 * Chooses and turns the model of an object that joins its neighbours. The number of connected
 * sides, and for two sides whether they are opposite, picks one of six views; the angle functions
 * then find the turn that brings its modelled connections onto the real sides. Both update methods
 * must be given the same sides, since the angle fits only the view chosen for them.
 */
#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementView.h"

#include <algorithm>

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"

namespace Furrow {
namespace {

// The yaw that takes +X, the one connection of the single-sided view, to the given side. A
// positive yaw turns +X toward -Z, so Down is 90.
float AngleOfEnd(GridDirection direction) {
    switch (direction) {
    case GridDirection::Right: return 0;
    case GridDirection::Up: return -90;
    case GridDirection::Down: return 90;
    case GridDirection::Left: return 180;
    }
    throw std::out_of_range("direction");
}

// The order of the sides does not matter. Left with Down turns the corner view by 180, which takes
// its right to left and its top to down. No sides or four sides need no turn.
float AngleOfJoint(AdaptedPlacementView::Directions directions) {
    const auto has = [&](GridDirection side) {
        return std::find(directions.begin(), directions.end(), side) != directions.end();
    };
    const bool up = has(GridDirection::Up), down = has(GridDirection::Down);
    const bool left = has(GridDirection::Left), right = has(GridDirection::Right);
    switch (directions.size()) {
    case 1: return AngleOfEnd(directions[0]);
    case 2:
        // Up with Down also gets 90 here, which lays the right-left view along Z.
        if (down) return left ? 180 : 90;
        return up && left ? -90 : 0;
    case 3:
        // Three sides are told apart by the missing one. The view is modelled without Down, so a
        // missing Up needs a half turn.
        if (!up) return 180;
        if (!right) return -90;
        return left ? 0 : 90;
    default: return 0;
    }
}

} // namespace

void AdaptedPlacementViewData::Fields(FieldVisitor& field) {
    field("RotationDummy", RotationDummy);
    field("NoNeighborsView", NoNeighborsView);
    field("RightNeighborhoodView", RightNeighborhoodView);
    field("RightTopNeighborhoodView", RightTopNeighborhoodView);
    field("RightLeftNeighborhoodView", RightLeftNeighborhoodView);
    field("RightTopLeftNeighborhoodView", RightTopLeftNeighborhoodView);
    field("FourSidedView", FourSidedView);
    // `UpdateRotation` uses this node with no null check.
    field.Require(static_cast<bool>(RotationDummy), "RotationDummy must be set");
}

bool AdaptedPlacementView::CheckCanConnectionNeighbors(const IBuildingShopItemConfig* config) const {
    return std::any_of(CanConnectionNeighbors.begin(), CanConnectionNeighbors.end(),
                       [&](const BuildingShopOfferObjectData& neighbor) { return neighbor.Config() == config; });
}

void AdaptedPlacementView::UpdateVisibilityNeighborhoodViews(Directions directions) const {
    const std::size_t count = directions.size();
    // The count is tested first, so the two elements are read only when they exist.
    const bool isStraight = count == 2 && GridDirections::CheckOpposite(directions[0], directions[1]);
    Helper::SafeSetActive(Data.NoNeighborsView, count == 0);
    Helper::SafeSetActive(Data.RightNeighborhoodView, count == 1);
    Helper::SafeSetActive(Data.RightTopNeighborhoodView, count == 2 && !isStraight);
    Helper::SafeSetActive(Data.RightLeftNeighborhoodView, isStraight);
    Helper::SafeSetActive(Data.RightTopLeftNeighborhoodView, count == 3);
    Helper::SafeSetActive(Data.FourSidedView, count == 4);
}

void AdaptedPlacementView::UpdateRotation(Directions directions, Quat objectRotation, Quat gridRotation) const {
    const Quat onGrid = glm::inverse(gridRotation) * objectRotation;
    // The object's own turn on the grid is taken out again: with the object at 90 and a wanted
    // angle of -90, the dummy gets -180.
    const Quat rotation = CalculateLocalRotation(directions) * glm::inverse(onGrid);
    if (Math::Angle(rotation, Data.RotationDummy->LocalRotation()) > 0.1f)
        Data.RotationDummy->SetLocalRotation(rotation);
}

Quat AdaptedPlacementView::CalculateLocalRotation(Directions directions) {
    return Math::AngleAxis(AngleOfJoint(directions), Axis::Up);
}

void AdaptedPlacementViewComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<AdaptedPlacementView>(entity, {_data, _canConnectionNeighbors});
}

void AdaptedPlacementViewComponent::Fields(FieldVisitor& field) {
    field("Data", _data);
    field("CanConnectionNeighbors", _canConnectionNeighbors);
}

} // namespace Furrow
