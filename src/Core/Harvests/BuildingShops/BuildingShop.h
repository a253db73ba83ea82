#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// Marks the object at which the building shop opens.
struct BuildingShop {};

class BuildingShopComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override { world.Add<BuildingShop>(entity); }
};

} // namespace Furrow
