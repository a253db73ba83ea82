/*
 * Adds the building shop to the shared targeting of `InteractTargetSystem`: the base gets the
 * services for finding, outlining and interacting, while this class supplies the interaction type
 * and keeps a reference to the window service that it opens.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class BuildingShopWindowService;

/// Lets the player open the building shop at its hut.
class BuildingShopTargetSystem final : public InteractTargetSystem {
public:
    BuildingShopTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                             InteractOutlineService& outlines, Ecs::World& world, BuildingShopWindowService& shop)
        : InteractTargetSystem(targets, interaction, outlines, world), _shop(shop) {}

    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::OpenBuildingShopWindow; }

    BuildingShopWindowService& _shop;
};

} // namespace Furrow
