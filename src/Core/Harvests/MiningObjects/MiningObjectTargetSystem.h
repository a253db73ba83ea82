#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class ToolService;

/// Swings the right tool at what is ripe, and tells how far the rest has grown.
class MiningObjectTargetSystem final : public InteractTargetSystem {
public:
    MiningObjectTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                             InteractOutlineService& outlines, Ecs::World& world, ToolService& tools)
        : InteractTargetSystem(targets, interaction, outlines, world), _tools(tools) {}
    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::Mining; }
    static bool AdditiveCheck(PackedEntity target);
    void TryInteract(PackedEntity user, InteractionUserActionInfo& action);
    void ShowHarvestHint(PackedEntity target) const;
    void ShowGrowth(InteractionUser& user, PackedEntity target) const;

    ToolService& _tools;
};

} // namespace Furrow
