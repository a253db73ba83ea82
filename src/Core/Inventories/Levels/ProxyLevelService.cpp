/*
 * Reads and changes the player's level and experience, each of which is the count of a configured
 * item. Buying a level trades the experience of one step for one level item, in both the saved and
 * the temporary inventory. CanBuyLevel holds the conditions and BuyLevel carries out the trade, so
 * they are meant to be called in that order.
 */
#include "Core/Inventories/Levels/ProxyLevelService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/GameSettings.h"
#include "Common/Inventories/CurrencyConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Notifications/InventoryNotificationsHudService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

ProxyLevelService::ProxyLevelService(AssetProvider& assets, CharacterGameInventoryService& inventory,
                                     InventoryNotificationsHudService& notifications, ProxyAnalyticsService& analytics)
    : _assets(assets), _inventory(inventory), _notifications(notifications), _analytics(analytics) {}

const LevelsConfig& ProxyLevelService::LevelsConfig() const { return *_assets.Settings().LevelsConfig; }

double ProxyLevelService::LevelCount() const { return _inventory.GetItemCount(LevelsConfig().LevelItemConfig->Id()); }

int ProxyLevelService::GetCurrentLevel() const { return Math::ToInt(LevelCount()); }

// Adding 1.0 makes the sum a double, so a level at the top of the int range does not overflow
// before the conversion.
int ProxyLevelService::DisplayCurrentLevel() const { return Math::ToInt(GetCurrentLevel() + 1.0); }

int ProxyLevelService::GetExpCount() const {
    return Math::ToInt(_inventory.GetItemCount(LevelsConfig().ExpItemConfig->Id()));
}

bool ProxyLevelService::CanBuyLevel() const {
    // A level that is not a number would never rise, and the same step would be bought for ever.
    if (std::isnan(LevelCount())) return false;
    // Null past the last step, which ends the buying however much experience is left.
    const LevelData* step = LevelsConfig().TryGetNextLevelData(GetCurrentLevel());
    return step && static_cast<double>(step->RequireExp) <= GetExpCount();
}

// Does not test whether the experience is enough, so the caller asks CanBuyLevel first. The cost
// is spent: with steps of 10 and 20, an experience of 35 pays for both and leaves 5. Beyond the
// table this would charge the last step again.
void ProxyLevelService::BuyLevel() {
    const LevelData* step = LevelsConfig().GetNextOrLastLevelData(GetCurrentLevel());
    if (!step) return;
    const ItemData cost{LevelsConfig().ExpItemConfig, step->RequireExp};
    _inventory.WithdrawTemporaryInventoryRequest(cost);
    _inventory.WithdrawSaveInventoryRequest(cost);
    const ItemData level{LevelsConfig().LevelItemConfig, 1};
    _inventory.AddSaveInventoryRequest(level);
    _inventory.AddTemporaryInventoryRequest(level);
    _analytics.LevelUp();
}

// The two flags are independent. With toSave alone the experience goes to the saved inventory, and
// no notice is requested.
void ProxyLevelService::GiveExp(int exp, bool toSave, bool toTemporary) {
    const ItemData item{LevelsConfig().ExpItemConfig, static_cast<double>(exp)};
    if (toSave) _inventory.AddSaveInventoryRequest(item);
    if (!toTemporary) return;
    _inventory.AddTemporaryInventoryRequest(item);
    _notifications.AddRequest(item);
}

} // namespace Furrow
