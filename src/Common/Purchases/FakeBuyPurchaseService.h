#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class BuyPurchaseService;
class PurchaseConfig;
class UIMainService;

/// In the editor this answers a purchase with the fake window.
class FakeBuyPurchaseService final : public Di::IDisposable {
public:
    FakeBuyPurchaseService(BuyPurchaseService& buying, UIMainService& windows);

    void Dispose() override { _activations.Reset(); }

private:
    void ShowFakeWindow(const PurchaseConfig& config);

    BuyPurchaseService& _buying;
    UIMainService& _windows;
    Subscription _activations;
};

} // namespace Furrow
