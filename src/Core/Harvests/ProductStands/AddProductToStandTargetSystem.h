/*
 * Declares the targeting system for stocking stands, which judges a stand with FindRefusal and
 * acts through TryInteract.
 */
#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

class AddProductToStandService;
class ProductConfig;
class ProxyProductStandService;
struct ProductStand;

/// Lets the player stock the stand that they aim at.
class AddProductToStandTargetSystem final : public InteractTargetSystem {
public:
    AddProductToStandTargetSystem(InteractTargetService& targets, ProxyInteractionService& interaction,
                                  InteractOutlineService& outlines, Ecs::World& world, AddProductToStandService& choice,
                                  ProxyProductStandService& stands)
        : InteractTargetSystem(targets, interaction, outlines, world), _choice(choice), _stands(stands) {}

    void Run() override;

private:
    // HasNotInventoryItems is for an empty stand with no product to offer, NoProduct for a stand
    // whose own product the user lacks. Run shows the same hint for both.
    enum class Refusal { None = 0, HasNotInventoryItems = 1, NoProduct = 2, StandFull = 3 };

    InteractActionType InteractType() const override { return InteractActionType::AddProductToStand; }
    static Refusal FindRefusal(PackedEntity user, const ProductStand& stand, const ProductConfig* product);
    void TryInteract(PackedEntity user, InteractionUserActionInfo& action, const ProductConfig& product);

    // Both services are borrowed, so they must outlive this system.
    AddProductToStandService& _choice;
    ProxyProductStandService& _stands;
};

} // namespace Furrow
