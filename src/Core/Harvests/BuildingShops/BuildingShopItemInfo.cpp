/*
 * Works out the player's place in an item's tiers from the number of saved object ids, so the
 * current tier follows each purchase without being stored.
 */
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"

#include "Common/Save/GameState.h"

namespace Furrow {

int BuildingShopItemInfo::BoughtCount() const { return static_cast<int>(State->ObjectIds.size()); }

void BuildingShopItemInfo::CalculateCurrentOfferIndex() {
    const auto& offers = Config->Offers();
    const BuildingShopItemOfferData* current = TryGetCurrentOffer();
    CurrentOfferIndex = current ? static_cast<int>(current - offers.data()) : static_cast<int>(offers.size());
}

const BuildingShopItemOfferData* BuildingShopItemInfo::TryGetCurrentOffer() const {
    int offered = 0;
    for (const BuildingShopItemOfferData& offer : Config->Offers()) {
        offered += offer.InstanceCount;
        // The comparison is strict, so a tier that is used up gives way to the next: with tiers of
        // 2 and 3 and 2 bought, 2 > 2 fails and 5 > 2 picks the second.
        if (offered > BoughtCount()) return &offer;
    }
    return nullptr;
}

int BuildingShopItemInfo::CalculateTotalAvailableInstances(int level) const {
    int total = InitialMapObjectsCount;
    for (const BuildingShopItemOfferData& offer : Config->Offers()) {
        if (offer.UnlockLevel <= level) total += offer.InstanceCount;
    }
    return total;
}

} // namespace Furrow
