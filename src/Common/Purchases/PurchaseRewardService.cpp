/*
 * Turns a reported purchase into rewards, saved state and a confirmation to the store. A purchase
 * is either restored, which the store may close at once, or granted, which holds it pending. A
 * grant gives the rewards, raises `OnRewardGiven`, records the product and asks for a save; the
 * signal that the state was saved then confirms the waiting grants. Purchases in the editor take
 * the same path without a store record, so they have nothing to confirm.
 */
#include "Common/Purchases/PurchaseRewardService.h"

#include <algorithm>

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Rewards/IRewardService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"

namespace Furrow {

PurchaseRewardService::PurchaseRewardService(PurchaseService& purchases, BuyPurchaseService& buying,
                                             IRewardService& rewards, GameStateProvider& gameState, SaveService& saves,
                                             ProxyAnalyticsService& analytics, ICoroutineRunner& runner)
    : _purchases(purchases), _rewards(rewards), _gameState(gameState), _saves(saves), _analytics(analytics),
      _runner(runner) {
    _subscriptions += purchases.OnPurchaseProcessed.Connect([this](auto& purchase) { OnPurchaseProcessed(purchase); });
    _subscriptions += buying.OnEditorBought.Connect([this](auto& config) { OnEditorBought(config); });
    _subscriptions += saves.OnGameStateSaved.Connect([this] { ConfirmSavedGrants(); });
}

void PurchaseRewardService::OnPurchaseProcessed(ProcessedPurchase& purchase) {
    const PurchaseConfig* config = _purchases.Settings().TryGetPurchaseAsset(purchase.Record.Product);
    if (!config) return;
    // A store replays a consumable only when it was never confirmed, so that one is still owed.
    const bool isOwed = config->ProductType == Services::ProductType::Consumable;
    // A restored purchase keeps the default answer `Complete`. During start-up an owned
    // non-consumable comes here, while a consumable goes on to be granted.
    if (_purchases.Restoring || (_purchases.Initializing && !isOwed)) return Restore(*config);

    // Set before the duplicate check, so that a repeat of an open transaction is also answered
    // `Pending` and is not closed ahead of its save.
    purchase.Answer = Services::PurchaseProcessingResult::Pending;
    if (!_openTransactions.insert(purchase.Record.TransactionId).second) return;
    if (_purchases.Initializing) {
        _runner.StartCoroutine(GrantOnceRunning(config, purchase.Record));
    } else {
        GrantPaid(*config, purchase.Record);
    }
}

void PurchaseRewardService::OnEditorBought(const PurchaseConfig& config) {
    _rewards.GiveRewards(config.RewardDatas);
    FinishGrant(config);
    _saves.SaveGameState();
}

void PurchaseRewardService::Restore(const PurchaseConfig& config) {
    for (const auto& reward : config.RewardDatas) _rewards.RestorePurchase(*reward);
    RecordState(config);
}

// The record is taken by value because the caller's reference may be gone by the next frame. The
// config is only pointed to and must still exist then.
Routine PurchaseRewardService::GrantOnceRunning(const PurchaseConfig* config, Services::PurchaseRecord record) {
    // The store starts before the scene does. By the first frame there is a player to pay and a window to show it.
    co_await NextFrame{};
    GrantPaid(*config, record);
}

void PurchaseRewardService::GrantPaid(const PurchaseConfig& config, const Services::PurchaseRecord& record) {
    _rewards.GiveRewards(config.RewardDatas);
    _analytics.SuccessInapp(config.InGameId);
    FinishGrant(config);
    // Queued after the rewards and the state are in place, so a save raised earlier in the grant
    // cannot confirm it, and before the save below, so that its signal finds the record.
    _unsavedGrants.push_back(record);
    _saves.SaveGameState();
}

void PurchaseRewardService::FinishGrant(const PurchaseConfig& config) {
    OnRewardGiven.Raise(config);
    RecordState(config);
    // A subscription is recorded as complete but does not count towards `Payments`.
    if (config.ProductType == Services::ProductType::Subscription) return;
    PurchasesState& state = _gameState.State().PurchasesState;
    state.IsWasPurchases = true;
    state.Payments += config.Usd;
}

void PurchaseRewardService::RecordState(const PurchaseConfig& config) {
    std::vector<std::string>& ids = _gameState.State().PurchasesState.GeneralCompletePurchases;
    // An id is listed once, however often a consumable is bought or a purchase restored.
    if (std::find(ids.begin(), ids.end(), config.InGameId) == ids.end()) ids.push_back(config.InGameId);
}

void PurchaseRewardService::ConfirmSavedGrants() {
    // The list is emptied before the loop, so a grant added during a confirmation waits for the
    // next save and does not disturb the iteration.
    for (const Services::PurchaseRecord& record : std::exchange(_unsavedGrants, {})) {
        _openTransactions.erase(record.TransactionId);
        _purchases.ConfirmPendingPurchase(record);
    }
}

} // namespace Furrow
