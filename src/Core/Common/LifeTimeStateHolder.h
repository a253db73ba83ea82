#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/PackedEntity.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

struct LifeTimeState;

/// The entity's `LifeTime` goes on across restarts, if it has a saved record to go on in.
struct LifeTimeStateHolder {
    LifeTimeState* State = nullptr;
};

class LifeTimeStateHolderInitializer {
public:
    void TryInitialize(PackedEntity entity);
};

class LifeTimeStateHolderLoader {
public:
    LifeTimeStateHolderLoader(Ecs::World& world, LifeTimeStateHolderInitializer& initializer)
        : _holders(world), _initializer(initializer) {}
    void Load();

private:
    Ecs::Filter<Inc<LifeTimeStateHolder>> _holders;
    LifeTimeStateHolderInitializer& _initializer;
};

/// Copies each life time into its saved record.
class LifeTimeStateHolderSystem final : public Ecs::IRunSystem {
public:
    explicit LifeTimeStateHolderSystem(Ecs::World& world) : _holders(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<LifeTimeStateHolder, LifeTime>> _holders;
};

} // namespace Furrow
