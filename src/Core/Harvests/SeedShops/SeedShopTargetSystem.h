/*
 * Adapts the shared target search to the seed shop: the base class gets the targeting services,
 * and this class adds the action type and the window to open.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class SeedShopWindowService;

/// Lets the player open the seed shop at its hut.
class SeedShopTargetSystem final : public InteractTargetSystem {
public:
    SeedShopTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                         InteractOutlineService& outlines, Ecs::World& world, SeedShopWindowService& window)
        : InteractTargetSystem(targets, interaction, outlines, world), _window(window) {}

    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::OpenSeedShopWindow; }

    // Held by reference, so the window service must outlive this system.
    SeedShopWindowService& _window;
};

} // namespace Furrow
