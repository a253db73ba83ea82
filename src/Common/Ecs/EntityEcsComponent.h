#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// Stands on every registered node, and reports the node's activity so that `DisabledTag` can follow it.
class EntityEcsComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    /// Asks for the entity's destruction, which takes the whole node with it.
    void Destroy();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Furrow
