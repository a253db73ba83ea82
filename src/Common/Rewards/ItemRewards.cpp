/*
 * Adds items to the player's inventory and builds the cells that display them. With a character
 * inventory present, both its saved and its temporary counts are raised; without one, the item
 * goes straight to the inventory service. Neither function keeps state of its own.
 */
#include "Common/Rewards/ItemRewards.h"

#include "Common/GameSettings.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemInterfaces.h"
#include "Common/Inventories/PlayerInventoryLocator.h"
#include "Common/Utils/NumberFormatUtils.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Engine/Di/Container.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ItemRewards::Give(std::span<const ItemData> items, Di::Container& container, const RewardContext* context) {
    const InventorySettings& settings = *container.Resolve<AssetProvider>().Settings().InventorySettings;
    CharacterGameInventoryService* inventory = container.Resolve<PlayerInventoryLocator>().Inventory;
    // Each item is copied, so the multiplier changes this grant and not the reward's own list.
    for (ItemData item : items) {
        // Only soft currency is scaled, and only with a context: a count of 10 with a multiplier
        // of 1.5 gives 15.
        if (context && settings.IsSoftCurrency(item.Id())) {
            item.Count = Math::Round(item.Count * context->SoftItemMultiplier);
        }
        if (inventory) {
            inventory->AddSaveInventoryRequest(item);
            inventory->AddTemporaryInventoryRequest(item);
        } else {
            // The visible counts will start from the saved ones when the scene loads.
            container.Resolve<InventoryService>().AddToItem(item);
        }
    }
}

std::vector<RewardViewData> ItemRewards::Views(std::span<const ItemData> items) {
    std::vector<RewardViewData> cells;
    for (const ItemData& item : items) {
        // The cast gives null for a missing config as well as for one that cannot be shown, so
        // there may be fewer cells than items.
        const auto* holder = dynamic_cast<const IRewardViewDataHolder*>(item.Config);
        if (!holder) continue;
        cells.push_back({.Text = NumberFormatUtils::GetStringFromDouble(item.Count),
                         .Sprite = holder->Sprite(),
                         .CellPrefab = holder->RewardCellPrefab(),
                         .HintData = {holder->Title(), holder->HintDescription(), holder->HintTitleColor()},
                         .Type = RewardViewType::InventoryItem});
    }
    return cells;
}

} // namespace Furrow
