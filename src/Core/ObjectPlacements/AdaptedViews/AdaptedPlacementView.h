#pragma once

#include <span>
#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"
#include "Core/ObjectPlacements/Grids/GridDirections.h"

namespace Furrow {

/// Each view is modelled with its connections toward the sides in its name: right is +X, and top is +Z.
struct AdaptedPlacementViewData {
    Ref<Node> RotationDummy;
    Ref<Node> NoNeighborsView;
    Ref<Node> RightNeighborhoodView;
    Ref<Node> RightTopNeighborhoodView;
    Ref<Node> RightLeftNeighborhoodView;
    Ref<Node> RightTopLeftNeighborhoodView;
    Ref<Node> FourSidedView;

    void Fields(FieldVisitor& field);
};

/// The looks of an object that joins up with its neighbours, as a path does.
struct AdaptedPlacementView {
    /// The connected sides, each at most once.
    using Directions = std::span<const GridDirection>;

    AdaptedPlacementViewData Data;
    std::vector<BuildingShopOfferObjectData> CanConnectionNeighbors;

    bool CheckCanConnectionNeighbors(const IBuildingShopItemConfig* config) const;
    void UpdateVisibilityNeighborhoodViews(Directions directions) const;
    /// Points the view's connections at those sides of the grid, however the object itself is turned.
    void UpdateRotation(Directions directions, Quat objectRotation, Quat gridRotation) const;
    static Quat CalculateLocalRotation(Directions directions);
};

class AdaptedPlacementViewComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    AdaptedPlacementViewData _data;
    std::vector<BuildingShopOfferObjectData> _canConnectionNeighbors;
};

} // namespace Furrow
