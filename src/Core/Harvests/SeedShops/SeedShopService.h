#pragma once

#include <string>

#include "Engine/Base/Signal.h"

namespace Furrow {

class CharacterGameInventoryService;
class ISeedShopItemConfig;

/// Sells seeds to the player. The level that unlocks one is the window's concern.
class SeedShopService {
public:
    explicit SeedShopService(CharacterGameInventoryService& inventory) : _inventory(inventory) {}

    /// Does nothing when the player cannot pay for them all.
    void BuyItem(const ISeedShopItemConfig& config, int count);

    /// The item's id and how many were bought.
    Signal<const std::string&, int> OnItemPurchased;

private:
    CharacterGameInventoryService& _inventory;
};

} // namespace Furrow
