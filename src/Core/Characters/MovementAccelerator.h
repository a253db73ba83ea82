#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// Speeds up the player on the object's cells: 0.5 is half as fast again.
struct MovementAccelerator {
    float SpeedMultiplier = 0;
};

class MovementAcceleratorComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    float _speedMultiplier = 0;
};

} // namespace Furrow
