/*
 * Answers whether a product is owned, and reads and writes its last known price in a key-value
 * store. Price and currency code lie under separate keys, each a fixed prefix followed by
 * `InGameId`, so changing that id loses sight of the cached values. The price is kept as text, and
 * a number is parsed out of it on demand.
 */
#include "Common/Purchases/PurchaseConfig.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Platform.h"

namespace Furrow {
namespace {

constexpr const char* LocalizedPriceKey = "PurchaseAsset_LocalizedPrice_";
constexpr const char* IsoCurrencyCodeKey = "PurchaseAsset_IsoCurrencyCode_";

/// Digits, with an optional sign and at most one point or comma among them.
std::optional<double> FirstDecimalIn(std::string_view text) {
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // The digit test on the next position also proves that `text[at]` is in range, so a point at
    // the very end of the text does not count.
    const auto isPoint = [&](std::size_t at) { return isDigit(at + 1) && (text[at] == '.' || text[at] == ','); };
    std::size_t at = 0;
    while (at < text.size() && !isDigit(at) && !isPoint(at)) ++at;
    if (at == text.size()) return std::nullopt;

    // The sign is carried by the divisor. "-4.99" starts at -1, gathers the digits 499, reaches
    // -100 after two decimals and gives -4.99; ".5" gives 5 / 10.
    double divisor = at > 0 && text[at - 1] == '-' ? -1 : 1;
    double digits = 0;
    for (; isDigit(at); ++at) digits = digits * 10 + (text[at] - '0');
    if (isPoint(at)) {
        for (++at; isDigit(at); ++at, divisor *= 10) digits = digits * 10 + (text[at] - '0');
    }
    return digits / divisor;
}

} // namespace

bool PurchaseConfig::IsBought() const {
    // True of an empty list as well, so a product without rewards counts as bought and `CanBuy`
    // refuses it. One reward that is not owned is enough to keep the product on sale.
    return std::all_of(RewardDatas.begin(), RewardDatas.end(), [](const auto& reward) { return reward->Has(); });
}

std::string PurchaseConfig::LocalizedPrice(const Services::IKeyValueStore& cache) const {
    return cache.Get(LocalizedPriceKey + InGameId).value_or("");
}

void PurchaseConfig::SetLocalizedPrice(Services::IKeyValueStore& cache, std::string price) const {
    cache.Set(LocalizedPriceKey + InGameId, std::move(price));
}

std::string PurchaseConfig::IsoCurrencyCode(const Services::IKeyValueStore& cache) const {
    return cache.Get(IsoCurrencyCodeKey + InGameId).value_or("");
}

void PurchaseConfig::SetIsoCurrencyCode(Services::IKeyValueStore& cache, std::string code) const {
    cache.Set(IsoCurrencyCodeKey + InGameId, std::move(code));
}

std::string PurchaseConfig::LocalizedPriceString(const Services::IKeyValueStore& cache,
                                                 const Services::Platform& platform) const {
    return platform.IsEditor ? Text::Format("{0} USD", Usd) : LocalizedPrice(cache) + " " + IsoCurrencyCode(cache);
}

double PurchaseConfig::GetLocalizedPriceDecimal(const Services::IKeyValueStore& cache) const {
    const std::optional<double> price = FirstDecimalIn(LocalizedPrice(cache));
    if (!price) Log::Warning("Not parse decimal for LocalizedPrice");
    return price.value_or(0);
}

void PurchaseConfig::Fields(FieldVisitor& field) {
    field("ProductType", ProductType);
    field("InGameId", InGameId);
    field("AppleStoreId", AppleStoreId);
    field("GooglePlayId", GooglePlayId);
    field("Usd", Usd);
    field("RewardDatas", RewardDatas);
    // `IsBought` and the restoring of purchases dereference each reward without a check, and rely
    // on this.
    field.Require(std::count(RewardDatas.begin(), RewardDatas.end(), nullptr) == 0, "A reward must not be null");
}

} // namespace Furrow
