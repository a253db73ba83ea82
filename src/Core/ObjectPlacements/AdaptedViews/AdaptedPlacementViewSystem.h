#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Common/Ecs/EntityRecords.h"
#include "Core/ObjectPlacements/AdaptedViews/AdaptedPlacementView.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class EntityRegistryService;

/// What the object that is being placed would be to its neighbours.
struct ObjectPlacementInfluence {
    std::vector<Vec2Int> Cells;
    std::optional<int> EdgeHash;
    const IBuildingShopItemConfig* Config = nullptr;
    /// The same cell numbers mean other places on the other grids.
    PackedEntity GridEntity;
};

/// Joins up paths and hedges, with each other and with the hologram.
class AdaptedPlacementViewSystem final : public Ecs::IRunSystem {
public:
    AdaptedPlacementViewSystem(Ecs::World& world, EntityRegistryService& registry)
        : _registry(registry), _views(world), _modes(world), _placed(world), _hidden(world) {}

    void Run() override;

private:
    /// How many views, placed objects and hidden objects there are. Outside placement mode no view can change
    /// unless one of these has.
    using Census = std::array<int, 3>;

    void Refresh();
    ObjectPlacementInfluence FindInfluence() const;
    void UpdateView(const AdaptedPlacementView& view, const std::vector<Vec2Int>& cells, const Node& object,
                    const Grid& grid, const ObjectPlacementInfluence& influence);
    /// The item of what lies on that side of the cell with nothing between them, or null.
    const IBuildingShopItemConfig* NeighborConfig(Vec2Int cell, GridDirection direction, const Grid& grid,
                                                  const ObjectPlacementInfluence& influence) const;

    const EntityRegistryService& _registry;
    Ecs::Filter<Inc<AdaptedPlacementView, GridObject, GridReference, TransformComponent>> _views;
    Ecs::Filter<Inc<ObjectPlacementMode>> _modes;
    Ecs::Filter<Inc<GridObject>> _placed;
    Ecs::Filter<Inc<GridObject, DisabledTag>> _hidden;
    float _delay = 0;
    Census _census{};
    bool _isStale = true;
    std::vector<GridDirection> _directions;
};

} // namespace Furrow
