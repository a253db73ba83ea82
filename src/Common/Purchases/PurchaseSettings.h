#pragma once

#include <string_view>
#include <vector>

#include "Common/Purchases/PurchaseConfig.h"

namespace Furrow {

class PurchaseSettings final : public Asset {
public:
    bool IsPurchaseDebugging = false;
    std::vector<const PurchaseConfig*> PurchaseConfigs;

    /// Logs a line and gives null for a product that has no config.
    const PurchaseConfig* TryGetPurchaseAsset(const Services::StoreProduct& product) const;
    /// Logs while `IsPurchaseDebugging` is on.
    void DebugLog(std::string_view line) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
