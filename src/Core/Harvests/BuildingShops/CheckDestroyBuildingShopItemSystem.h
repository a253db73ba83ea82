/*
 * Declares a system that edits the saved shop state for the entities its filter matches. It
 * reaches the save through the provider during Run, and so keeps no pointer into it between runs.
 */
#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class GameStateProvider;

/// Puts a bought object back on sale when it is destroyed.
class CheckDestroyBuildingShopItemSystem final : public Ecs::IRunSystem {
public:
    CheckDestroyBuildingShopItemSystem(Ecs::World& world, GameStateProvider& gameState)
        : _destroyed(world), _gameState(gameState) {}

    void Run() override;

private:
    Ecs::Filter<Inc<BuildingShopOfferObject, GuidHolder, Furrow::Destroy, TemporaryObjectTag>> _destroyed;
    // Held by reference: the provider must outlive the system.
    GameStateProvider& _gameState;
};

} // namespace Furrow
