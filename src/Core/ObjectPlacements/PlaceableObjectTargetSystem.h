/*
 * Declares the interaction system that finds a placed object under the player's aim and hands it
 * to ObjectPlacementModeService to be moved.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class InteractActionButtonsHudService;
class ObjectPlacementModeService;

/// Offers to move the placed object that the player aims at.
class PlaceableObjectTargetSystem final : public InteractTargetSystem {
public:
    PlaceableObjectTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                                InteractOutlineService& outlines, Ecs::World& world,
                                ObjectPlacementModeService& placement, InteractActionButtonsHudService& buttons)
        : InteractTargetSystem(targets, interaction, outlines, world), _placement(placement), _buttons(buttons) {}

    void Run() override;

private:
    // Run also passes this type to the HUD, so the button that is shown matches this interaction.
    InteractActionType InteractType() const override { return InteractActionType::PlaceableObject; }

    // Held by reference, so both services must outlive the system.
    ObjectPlacementModeService& _placement;
    InteractActionButtonsHudService& _buttons;
};

} // namespace Furrow
