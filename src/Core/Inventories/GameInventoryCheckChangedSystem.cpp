/*
 * Collects the changes made since the last run and marks the entities concerned with tags, so that
 * several changes to one inventory end in a single tag.
 */
#include "Core/Inventories/GameInventoryCheckChangedSystem.h"

#include <utility>

#include "Common/Inventories/InventoryService.h"
#include "Core/Characters/CharacterProvider.h"

namespace Furrow {

void GameInventoryCheckChangedSystem::Init() {
    _savedChanges =
        _saved.OnInventoryChanged.Connect([this](const std::string&, double) { _wasMainInventoryChanged = true; });
}

void GameInventoryCheckChangedSystem::Run() {
    Ecs::World& world = _inventories.World();
    for (auto [entity, inventory] : _inventories) {
        // The exchange reads and clears the flag in one step, so a change is reported by one run
        // only.
        if (std::exchange(inventory.WasSaveUpdated, false)) world.GetOrAdd<SaveGameInventoryChangedTag>(entity);
        if (!std::exchange(inventory.WasTemporaryUpdated, false)) continue;
        world.GetOrAdd<TemporaryGameInventoryChangedTag>(entity);
        inventory.HasAnyTemporaryItems = inventory.CheckHasAnyTemporaryItems();
    }
    // The player's saved counts also change behind the component's back.
    if (std::exchange(_wasMainInventoryChanged, false) && _character.Entity().Has<GameInventory>()) {
        // The signal's flag is cleared even without a character inventory, which loses nothing,
        // because a newly registered inventory starts with its own flags raised.
        _character.Entity().GetOrCreate<SaveGameInventoryChangedTag>();
    }
}

} // namespace Furrow
