/*
 * Declares the two systems that drive outlines, one by request and one for good. They share the
 * Outlined tag, which either may add but OutlineSystem alone removes.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/Feature.h"
#include "Common/Ecs/Outlines/OutlineHolder.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

/// Shows an outline while it is requested. The colour is read once, as the outline comes on.
class OutlineSystem final : public Ecs::IRunSystem {
public:
    explicit OutlineSystem(Ecs::World& world) : _world(world), _requested(world), _unwanted(world), _doomed(world) {}
    void Run() override;

private:
    void SwitchOff(Ecs::Entity entity, const OutlineHolder& holder);

    Ecs::World& _world;
    Ecs::Filter<Inc<OutlineHolder, OutlineRequest>, Exc<Outlined, Destroy>> _requested;
    // OutlineAlways is excluded because such an entity may have no request, and would otherwise be
    // switched off after AlwaysOutlineSystem had switched it on.
    Ecs::Filter<Inc<OutlineHolder, Outlined>, Exc<OutlineRequest, OutlineAlways>> _unwanted;
    // Needed for entities that _unwanted passes over, because a request or OutlineAlways is still
    // there when Destroy arrives.
    Ecs::Filter<Inc<OutlineHolder, Outlined, Destroy>> _doomed;
};

class AlwaysOutlineSystem final : public Ecs::IRunSystem {
public:
    explicit AlwaysOutlineSystem(Ecs::World& world) : _waiting(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<OutlineHolder, OutlineAlways>, Exc<Outlined>> _waiting;
};

class OutlineFeature final : public Feature {
public:
    explicit OutlineFeature(ISystemFactory& factory);
};

} // namespace Furrow
