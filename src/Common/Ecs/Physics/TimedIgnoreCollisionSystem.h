#pragma once

#include "Common/Ecs/Physics/ProxyPhysics.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Lets two entities collide again once their time of passing through each other is up.
class TimedIgnoreCollisionSystem final : public Ecs::IRunSystem {
public:
    explicit TimedIgnoreCollisionSystem(Ecs::World& world) : _pairs(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<TimedIgnoreCollision>> _pairs;
};

} // namespace Furrow
