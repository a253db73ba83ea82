#pragma once

#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// The first step of destruction: passes `Destroy` on to every descendant, so that all go in the same pass.
class UnpackChildsBeforeDestroySystem final : public Ecs::IRunSystem {
public:
    explicit UnpackChildsBeforeDestroySystem(Ecs::World& world) : _parents(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Destroy, EcsChilds>> _parents;
};

class SceneNodeDestroySystem final : public Ecs::IRunSystem {
public:
    explicit SceneNodeDestroySystem(Ecs::World& world) : _doomed(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Destroy, SceneNodeComponent>> _doomed;
};

/// The last step of destruction.
class DestroyEntitySystem final : public Ecs::IRunSystem {
public:
    explicit DestroyEntitySystem(Ecs::World& world) : _doomed(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Destroy>> _doomed;
};

} // namespace Furrow
