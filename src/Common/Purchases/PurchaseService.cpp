/*
 * Starts the store with a catalogue built from the settings, caches the prices it quotes and
 * passes on the purchases it reports. `Initialize` hands the events handler to the SDK, and the
 * handler writes the controller, the extensions and the price cache back into the service. The
 * `Initializing` and `Restoring` flags tell listeners of `OnPurchaseProcessed` how to read a
 * report. In the editor no store is started, and dollar prices fill the cache.
 */
#include "Common/Purchases/PurchaseService.h"

#include "Common/Purchases/PurchaseSettings.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/Text.h"
#include "Engine/Services/Platform.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void PurchaseService::Initialize() {
    if (IsInitialized()) return CacheDollarPrices();
    // Set before the SDK is called, so that a purchase reported during that call already counts as
    // a replay from start-up.
    Initializing = true;
    const std::vector<Services::ProductDefinition> catalogue = BuildCatalogue();
    Settings().DebugLog(fmt::format("Builder contains {} products", catalogue.size()));
    _sdk.Initialize(catalogue, _eventsHandler);
}

bool PurchaseService::IsDevice() const { return !_platform.IsEditor; }

const PurchaseSettings& PurchaseService::Settings() const { return *_assets.Settings().PurchaseSettings; }

void PurchaseService::CacheDollarPrices() {
    for (const PurchaseConfig* config : Settings().PurchaseConfigs) {
        if (!config || config->GooglePlayId.empty()) continue;
        Settings().DebugLog(fmt::format("Registering product: store id: '{}'", config->GooglePlayId));
        // Writes "$4.99" for a `Usd` of 4.99. `GetLocalizedPriceDecimal` skips the sign and reads
        // 4.99.
        config->SetLocalizedPrice(_priceCache, Text::Format("${0}", config->Usd));
    }
}

std::vector<Services::ProductDefinition> PurchaseService::BuildCatalogue() const {
    std::vector<Services::ProductDefinition> catalogue;
    for (const PurchaseConfig* config : Settings().PurchaseConfigs) {
        if (!config) Log::Error("productsConfig is null");
        if (!config || config->GooglePlayId.empty()) continue;
        Settings().DebugLog(fmt::format("Registering product: {} store id: '{} type: {}", config->InGameId,
                                        config->GooglePlayId, EnumName(config->ProductType)));
        // The in-game id becomes the product's id, with the Google Play id as its name in that
        // store. `TryGetPurchaseAsset` depends on this when it compares `InGameId` with the id
        // that the store reports.
        catalogue.push_back({config->InGameId,
                             config->ProductType,
                             {{std::string(PurchaseConfig::StoreName), config->GooglePlayId}},
                             config->Usd});
    }
    return catalogue;
}

void PurchaseService::CachePrice(const Services::StoreProduct& product) {
    Settings().DebugLog("------InitPurchaseInfo------");
    // An unavailable product keeps whatever price was cached before.
    if (!product.AvailableToPurchase) return Log::Info("Unavailable product: {}", product.StoreSpecificId);
    const Services::ProductMetadata& quote = product.Metadata;
    const std::string price = Text::Number(quote.LocalizedPrice);
    Settings().DebugLog(fmt::format("{} - {} - {} - {} - {} - {}", product.StoreSpecificId, quote.LocalizedTitle,
                                    quote.LocalizedDescription, quote.IsoCurrencyCode, price,
                                    quote.LocalizedPriceString));
    if (const PurchaseConfig* config = Settings().TryGetPurchaseAsset(product)) {
        // The bare number and the code are stored apart, and `LocalizedPriceString` joins them:
        // "4.99" and "EUR" show as "4.99 EUR".
        config->SetLocalizedPrice(_priceCache, price);
        config->SetIsoCurrencyCode(_priceCache, quote.IsoCurrencyCode);
    }
}

void PurchaseEventsHandler::OnInitialized(Services::IStoreController& controller,
                                          Services::IStoreExtensions& extensions) {
    _service.Settings().DebugLog("Purchasing initialized");
    // From here on a consumable is granted as soon as it is reported, not a frame later.
    _service.Initializing = false;
    _service._controller = &controller;
    _service._extensions = &extensions;
    for (const Services::StoreProduct& product : controller.Products()) _service.CachePrice(product);
}

void PurchaseEventsHandler::OnInitializeFailed(Services::StoreInitializationFailure reason,
                                               const std::optional<std::string>& message) {
    const std::string detail = message ? ". Message: " + *message : "";
    _service.Settings().DebugLog(fmt::format("IAP Initialization Failed: {}{}", EnumName(reason), detail));
}

void PurchaseEventsHandler::OnPurchaseFailed(const Services::StoreProduct& product, Services::PurchaseFailure reason) {
    _service.Settings().DebugLog(fmt::format("Purchase Failed: {}, Reason: {}", product.Id, EnumName(reason)));
}

Services::PurchaseProcessingResult PurchaseEventsHandler::ProcessPurchase(const Services::PurchaseRecord& purchase) {
    _service.Settings().DebugLog("ProcessPurchase: " + purchase.Product.Id);
    // This refers to the caller's record, so a listener that needs it after the signal must copy
    // it.
    ProcessedPurchase processed{purchase};
    // The answer is read as soon as the listeners return, so they have to set it during the
    // signal. Without a receipt nobody is told, and the answer stays `Complete`.
    if (purchase.HasReceipt) _service.OnPurchaseProcessed.Raise(processed);
    return processed.Answer;
}

void RestorePurchaseService::RestorePurchases(std::function<void(bool)> onFinished) {
    if (!_sdk.IsAppleStore() || !_purchases.Extensions()) return onFinished(false);
    // Must precede the request, because purchases reported while it is set are restored and not
    // paid out again. It is cleared before `onFinished`, so the callback sees the restore as over.
    _purchases.Restoring = true;
    _purchases.Extensions()->RestoreTransactions([&purchases = _purchases, onFinished = std::move(onFinished)] {
        purchases.Restoring = false;
        onFinished(true);
    });
}

} // namespace Furrow
