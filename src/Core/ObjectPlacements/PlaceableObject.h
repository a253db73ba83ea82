#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class PlacementHologramComponent;

/// The object stands on a grid, and can be moved.
struct PlaceableObject {
    /// When this is empty, the object is its own hologram.
    Prefab<PlacementHologramComponent> HologramPrefab;
};

/// Marks the entity that follows the player's aim in placement mode.
struct PlacementHologramMovement {};

class PlaceableObjectComponent final : public AEcsComponent {
public:
    /// That of the `Guid` on its node; empty for an object that has none.
    std::string Id() const;

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    Prefab<PlacementHologramComponent> _hologramPrefab;
};

} // namespace Furrow
