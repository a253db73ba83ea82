/*
 * Collects the seeds on sale once, sorted, and then only refreshes their counts in place. The
 * window's cells point into that same vector, so a refresh followed by UpdateView is enough to
 * bring an open window up to date.
 */
#include "Core/Harvests/SeedShops/SeedShopWindowService.h"

#include <algorithm>
#include <utility>

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/Price.h"
#include "Common/UI/UIMainService.h"
#include "Core/Harvests/SeedShops/ISeedShopItemConfig.h"
#include "Core/Harvests/SeedShops/SeedShopWindow.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

SeedShopWindowService::SeedShopWindowService(UIMainService& windows, AssetProvider& assets,
                                             CharacterGameInventoryService& inventory)
    : _windows(windows), _inventory(inventory) {
    for (const auto& [id, config] : assets.ItemConfigs()) {
        // Other item configs are left out: only those that implement the seed interface are sold.
        if (const auto* seed = dynamic_cast<const ISeedShopItemConfig*>(config)) _itemInfos.push_back({seed});
    }
    const auto rank = [](const SeedShopItemInfo& info) {
        // Pairs compare the level first, so level 2 at 50 comes before level 3 at 10.
        return std::pair(info.Config->UnlockLevel(), info.Config->Price().FirstCount());
    };
    // Seeds with equal level and price keep the order in which the asset provider lists them.
    std::stable_sort(_itemInfos.begin(), _itemInfos.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void SeedShopWindowService::UpdateItemInfos() {
    // Entries are changed where they lie. Adding or removing any here could leave open cells with
    // dangling pointers.
    for (SeedShopItemInfo& info : _itemInfos) {
        info.OwnedCount = Math::ToInt(_inventory.GetItemCount(info.Config->Id()));
        info.MaxPurchasedCount = info.Config->Price().GetMaxPossiblePurchases(_inventory);
    }
}

void SeedShopWindowService::ShowWindow() {
    if (_windows.IsOpen<SeedShopWindow>()) return;
    // Counts must be fresh before SetContent, which draws them straight away.
    UpdateItemInfos();
    auto* window = _windows.Get<SeedShopWindow>();
    if (!window) return;
    window->Init();
    window->SetContent(_itemInfos);
}

void SeedShopWindowService::Tick() {
    auto* window = _windows.TryGetOpen<SeedShopWindow>();
    // Skips the recount unless the window is open and the temporary inventory has changed.
    if (!window || !_inventory.WasTemporaryChanged()) return;
    UpdateItemInfos();
    window->UpdateView();
}

} // namespace Furrow
