#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Services/StoreSdk.h"

namespace Furrow {

class BuyPurchaseService;
class GameStateProvider;
class ICoroutineRunner;
class IRewardService;
class ProxyAnalyticsService;
class PurchaseConfig;
class PurchaseService;
class SaveService;
struct ProcessedPurchase;

/// Grants what was paid for, and tells the store only once the grant is saved. Until then the store would report the
/// purchase again at the next start, so a kill can grant it twice but never lose it.
class PurchaseRewardService final : public Di::IDisposable {
public:
    PurchaseRewardService(PurchaseService& purchases, BuyPurchaseService& buying, IRewardService& rewards,
                          GameStateProvider& gameState, SaveService& saves, ProxyAnalyticsService& analytics,
                          ICoroutineRunner& runner);

    void Dispose() override { _subscriptions.Clear(); }

    Signal<const PurchaseConfig&> OnRewardGiven;

private:
    void OnPurchaseProcessed(ProcessedPurchase& purchase);
    void OnEditorBought(const PurchaseConfig& config);
    void Restore(const PurchaseConfig& config);
    Routine GrantOnceRunning(const PurchaseConfig* config, Services::PurchaseRecord record);
    void GrantPaid(const PurchaseConfig& config, const Services::PurchaseRecord& record);
    void FinishGrant(const PurchaseConfig& config);
    void RecordState(const PurchaseConfig& config);
    void ConfirmSavedGrants();

    PurchaseService& _purchases;
    IRewardService& _rewards;
    GameStateProvider& _gameState;
    SaveService& _saves;
    ProxyAnalyticsService& _analytics;
    ICoroutineRunner& _runner;
    /// The transactions that the store has not been told about yet, and may therefore repeat.
    std::set<std::string> _openTransactions;
    std::vector<Services::PurchaseRecord> _unsavedGrants;
    Subscriptions _subscriptions;
};

} // namespace Furrow
