#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class InteractActionButtonsHudService;
class InventoryBagWindowService;

/// Offers the bag at a free bed or an empty stand for which the player has something.
class InventoryBagTargetSystem final : public InteractTargetSystem {
public:
    InventoryBagTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                             InteractOutlineService& outlines, Ecs::World& world, InventoryBagWindowService& bag,
                             InteractActionButtonsHudService& buttons)
        : InteractTargetSystem(targets, interaction, outlines, world), _bag(bag), _buttons(buttons) {}

    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::OpenBagInventoryWindow; }
    bool AdditiveCheck(PackedEntity target) const;

    InventoryBagWindowService& _bag;
    InteractActionButtonsHudService& _buttons;
};

} // namespace Furrow
