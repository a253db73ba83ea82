/*
 * Ties sowing into the shared targeting base, which receives the targeting, interaction and
 * outline services and the world, while this class keeps the tool and seed services for itself.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class PlantConfig;
class PlantingGardenBedService;
class ToolService;

/// Sows the chosen seed in the free bed that the player aims at.
class PlantingGardenBedTargetSystem final : public InteractTargetSystem {
public:
    PlantingGardenBedTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                                  InteractOutlineService& outlines, Ecs::World& world, ToolService& tools,
                                  PlantingGardenBedService& seeds)
        : InteractTargetSystem(targets, interaction, outlines, world), _tools(tools), _seeds(seeds) {}
    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::PlantingGardenBed; }
    // Takes the seed by reference, so the caller must have found one before it gets here.
    void TryInteract(PackedEntity user, InteractionUserActionInfo& action, const PlantConfig& seed);
    void RefuseWithoutSeeds(InteractionUser& user, PackedEntity bed) const;

    // Both services are borrowed and must outlive this system.
    ToolService& _tools;
    PlantingGardenBedService& _seeds;
};

} // namespace Furrow
