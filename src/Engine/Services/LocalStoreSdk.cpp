/*
 * Plays the store's side of a purchase: Initialize builds the product list and keeps the listener
 * that later calls report to. Bought and replayed products both pass through NewPurchase and
 * Deliver, and stay in Unconfirmed until the listener completes them. Initialize must come before
 * either, and the listener must live as long as replies can reach it.
 */
#include "Engine/Services/LocalStoreSdk.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "Engine/Services/ServiceJournal.h"

namespace Furrow::Services {

void LocalStoreSdk::Initialize(const std::vector<ProductDefinition>& catalogue, IStoreListener& listener) {
    _listener = &listener;
    for (const ProductDefinition& definition : catalogue) {
        _journal.Write("Store", "AddProduct", definition.Id);
        const auto& ids = definition.StoreSpecificIds;
        // A store quotes whole cents.
        const double price = std::round(definition.Usd * 100) / 100;
        // The rounding makes the number and its text agree: 4.999 becomes 5 and "$5.00". The
        // store's id is the first in the map's key order, or the plain id when the map is empty.
        _products.push_back({definition.Id,
                             ids.empty() ? definition.Id : ids.begin()->second,
                             !UnavailableProducts.contains(definition.Id),
                             {definition.Id, "A stand-in product", price, fmt::format("${:.2f}", price), "USD"}});
    }
    _journal.Write("Store", "Initialize");
    // As early as a store can: the game has no scene yet.
    Replay();
    _replies.After(0, [this] {
        if (FailInitialization) return _listener->OnInitializeFailed(*FailInitialization, std::nullopt);
        _listener->OnInitialized(*this, *this);
    });
}

void LocalStoreSdk::ConfirmPendingPurchase(const PurchaseRecord& purchase) {
    _journal.Write("Store", "Complete", purchase.Product.Id);
    // The purchase may itself be an element of Unconfirmed, so its id is copied before erasing
    // moves or destroys it.
    const std::string finished = purchase.TransactionId;
    std::erase_if(Unconfirmed, [&](const PurchaseRecord& open) { return open.TransactionId == finished; });
}

PurchaseRecord LocalStoreSdk::NewPurchase(std::string_view productId) {
    PurchaseRecord purchase;
    // An id outside the catalogue still gives a purchase, with just the id filled in for its
    // product.
    if (const StoreProduct* product = FindProduct(productId)) purchase.Product = *product;
    purchase.Product.Id = productId;
    purchase.TransactionId = std::to_string(++_transactions);
    return purchase;
}

void LocalStoreSdk::Deliver(const PurchaseRecord& purchase) {
    // Recorded before the listener is told, so that it can confirm from inside ProcessPurchase.
    Unconfirmed.push_back(purchase);
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

const StoreProduct* LocalStoreSdk::FindProduct(std::string_view id) const {
    const auto found =
        std::find_if(_products.begin(), _products.end(), [&](auto& product) { return product.Id == id; });
    return found == _products.end() ? nullptr : &*found;
}

void LocalStoreSdk::InitiatePurchase(const StoreProduct& product) {
    _journal.Write("Store", "InitiatePurchase", product.Id);
    // Captures a copy of the product, as the caller's reference may be gone when the reply runs.
    _replies.After(0, [=, this] {
        if (FailPurchases) return _listener->OnPurchaseFailed(product, *FailPurchases);
        Deliver(NewPurchase(product.Id));
    });
}

void LocalStoreSdk::RestoreTransactions(std::function<void()> onFinished) {
    _journal.Write("Store", "RestoreTransactions");
    _replies.After(0, [=, this] {
        Replay();
        onFinished();
    });
}

void LocalStoreSdk::Replay() {
    // Each replay gets a new transaction id, even for a product that was replayed before.
    for (const std::string& id : Replays) Deliver(NewPurchase(id));
}

} // namespace Furrow::Services
