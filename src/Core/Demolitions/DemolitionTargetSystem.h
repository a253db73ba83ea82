/*
 * Fits `InteractTargetSystem` to demolition: the base brings the search for targets, the outlines
 * and the hints, and this class adds the action type and the use of the tool.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class ToolService;

/// Lets the player clear away what has become demolishable.
class DemolitionTargetSystem final : public InteractTargetSystem {
public:
    DemolitionTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                           InteractOutlineService& outlines, Ecs::World& world, ToolService& tools)
        : InteractTargetSystem(targets, interaction, outlines, world), _tools(tools) {}
    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::Demolition; }
    // `action.TargetInfo` must be set, since the target is read from it.
    void TryInteract(PackedEntity user, InteractionUserActionInfo& action);

    ToolService& _tools;
};

} // namespace Furrow
