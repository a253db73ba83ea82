#pragma once

#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"

namespace Furrow {

struct BuildingShopItemState;

/// A shop item, and how far the player has come through its tiers.
struct BuildingShopItemInfo {
    const IBuildingShopItemConfig* Config = nullptr;
    BuildingShopItemState* State = nullptr;
    /// Those that came with the map. They are shown in the counts, and use up no tier.
    int InitialMapObjectsCount = 0;
    /// As of the last `CalculateCurrentOfferIndex`; the number of tiers when the item is sold out.
    int CurrentOfferIndex = 0;

    int BoughtCount() const;
    void CalculateCurrentOfferIndex();
    /// Null when the item is sold out.
    const BuildingShopItemOfferData* TryGetCurrentOffer() const;
    int CalculateTotalAvailableInstances(int level) const;
};

} // namespace Furrow
