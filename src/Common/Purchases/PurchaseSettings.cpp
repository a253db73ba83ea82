/*
 * Finds a product's config by its in-game id and writes the purchase log lines when debugging is
 * switched on.
 */
#include "Common/Purchases/PurchaseSettings.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

const PurchaseConfig* PurchaseSettings::TryGetPurchaseAsset(const Services::StoreProduct& product) const {
    for (const PurchaseConfig* config : PurchaseConfigs) {
        // Null entries are passed over, and of two configs with the same id the first in the list
        // wins.
        if (config && config->InGameId == product.Id) return config;
    }
    Log::Info("Not found purchase config with id = {}", product.Id);
    return nullptr;
}

void PurchaseSettings::DebugLog(std::string_view line) const {
    if (IsPurchaseDebugging) Log::Write(Log::Level::Info, line);
}

void PurchaseSettings::Fields(FieldVisitor& field) {
    field("IsPurchaseDebugging", IsPurchaseDebugging);
    field("PurchaseConfigs", PurchaseConfigs);
}

} // namespace Furrow
