/*
 * Ties the rewards window to granted purchases through one subscription, which is the whole state
 * and lasts until `Dispose`.
 */
#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class PurchaseRewardService;
class RewardsWindowService;

/// Shows what a purchase has granted.
class PurchaseRewardViewService final : public Di::IDisposable {
public:
    PurchaseRewardViewService(PurchaseRewardService& purchases, RewardsWindowService& window, AssetProvider& assets);

    void Dispose() override { _grants.Reset(); }

private:
    // Resetting it stops further windows.
    Subscription _grants;
};

} // namespace Furrow
