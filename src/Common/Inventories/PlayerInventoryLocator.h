#pragma once

namespace Furrow {

class CharacterGameInventoryService;

/// Lets what lives for the whole run, such as a purchase, reach the player's inventory in the loaded scene.
struct PlayerInventoryLocator {
    /// Null while no game scene is loaded.
    CharacterGameInventoryService* Inventory = nullptr;
};

} // namespace Furrow
