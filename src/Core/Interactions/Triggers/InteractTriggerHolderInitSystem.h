/*
 * Declares the pass that turns the trigger components of new holders into entities, working from
 * Run through InitHolder and MakeTrigger down to Resolve.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class InteractTriggerCollider;
class ProxyInteractionService;

/// Makes an entity of each trigger of each new holder.
class InteractTriggerHolderInitSystem final : public Ecs::IRunSystem {
public:
    InteractTriggerHolderInitSystem(Ecs::World& world, ProxyInteractionService& interaction)
        : _world(world), _interaction(interaction), _newHolders(world) {}
    void Run() override;

private:
    void InitHolder(PackedEntity holder, const Node& node);
    // Throws std::out_of_range if the resolved settings are of none of the three search kinds.
    PackedEntity MakeTrigger(InteractTriggerCollider& collider);
    InteractTrigger Resolve(InteractTriggerCollider& collider) const;

    Ecs::World& _world;
    ProxyInteractionService& _interaction;
    // A holder leaves this filter once it gets the tag, so finished holders cost nothing in later
    // passes.
    Ecs::Filter<Inc<InteractTriggerHolder, SceneNodeComponent>, Exc<InteractTriggerHolderWasInitTag>> _newHolders;
};

} // namespace Furrow
