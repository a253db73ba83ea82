#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// Marks the object at which the seed shop opens.
struct SeedShop {};

class SeedShopComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override { world.GetOrAdd<SeedShop>(entity); }
};

} // namespace Furrow
