/*
 * Fills the top-up window with the configured offers, each paired with its saved state, and hands
 * it one callback for price text and one for buying. The pairs are built once and reused at later
 * openings. A tick refreshes the cooldown views only while the window is open.
 */
#include "Core/Meta/TopUpShopWindowService.h"

#include "Common/Purchases/PurchaseConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Core/Meta/TopUpShopService.h"
#include "Core/Meta/TopUpShopWindow.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

const std::vector<TopUpShopItemInfo>& TopUpShopWindowService::ItemInfos() {
    if (!_itemInfos.empty()) return _itemInfos;
    for (const TopUpShopItemData& offer : _assets.Settings().TopUpShopConfig->ShopItems) {
        // Both pointers lead into data held elsewhere, so the config entry and the saved state
        // must stay in place while this list is kept.
        _itemInfos.push_back({&offer, &_gameState.State().TopUpShopItemStates.GetOrCreateState(offer.Id)});
    }
    return _itemInfos;
}

void TopUpShopWindowService::ShowWindow() {
    if (_windows.IsOpen<TopUpShopWindow>()) return;
    auto* window = _windows.Get<TopUpShopWindow>();
    if (!window) return;
    const auto priceOf = [this](const TopUpShopItemInfo& offer) { return PriceOf(offer); };
    // Both callbacks capture `this`, so the service must outlive their use.
    window->SetContent(ItemInfos(), priceOf, [this](const TopUpShopItemInfo& offer) { _shop.TryBuy(&offer); });
}

void TopUpShopWindowService::Tick() {
    if (auto* window = _windows.TryGetOpen<TopUpShopWindow>()) window->UpdateCoolDownViews();
}

std::string TopUpShopWindowService::PriceOf(const TopUpShopItemInfo& offer) const {
    const PurchaseConfig* product = offer.Data->PurchaseConfig;
    return product ? product->LocalizedPriceString(_priceCache, _platform) : "";
}

} // namespace Furrow
