#pragma once

namespace Furrow {

class ISeedShopItemConfig;

/// A seed on sale, how many of it the player has, and how many more they can pay for.
struct SeedShopItemInfo {
    const ISeedShopItemConfig* Config = nullptr;
    int OwnedCount = 0;
    int MaxPurchasedCount = 0;
};

} // namespace Furrow
