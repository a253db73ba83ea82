/*
 * Watches both the flags inside each GameInventory and the signal of the saved inventory. Init
 * connects to the signal, Run consumes what has gathered, and Destroy disconnects.
 */
#pragma once

#include "Core/Inventories/GameInventory.h"
#include "Engine/Base/Signal.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterProvider;
class InventoryService;

/// Turns the inventories' change flags into tags.
class GameInventoryCheckChangedSystem final : public Ecs::IInitSystem,
                                              public Ecs::IRunSystem,
                                              public Ecs::IDestroySystem {
public:
    GameInventoryCheckChangedSystem(Ecs::World& world, InventoryService& saved, CharacterProvider& character)
        : _saved(saved), _character(character), _inventories(world) {}

    void Init() override;
    void Run() override;
    // The handler captures this system, so the connection must not outlive it.
    void Destroy() override { _savedChanges.Reset(); }

private:
    InventoryService& _saved;
    CharacterProvider& _character;
    Ecs::Filter<Inc<GameInventory>> _inventories;
    Subscription _savedChanges;
    // Set by the signal's handler and cleared by Run, however many changes came in between.
    bool _wasMainInventoryChanged = false;
};

} // namespace Furrow
