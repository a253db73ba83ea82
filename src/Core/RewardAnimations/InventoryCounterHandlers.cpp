/*
 * Connects counters to the inventories whose counts they show. Construct resolves the service and,
 * through FeedCounter, gives the counter a function that calls GetValue, so the counter pulls its
 * number when it updates. The main handler keeps the count until a change or another item id calls
 * for a new read, while the character handler asks its service each time.
 */
#include "Core/RewardAnimations/InventoryCounterHandlers.h"

#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/ItemConfig.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/RewardAnimations/InventoryCounter.h"
#include "Engine/Di/Container.h"

namespace Furrow {
namespace {

/// Makes the handler the source of the counter beside it, and gives that counter.
template <class Handler>
Component* FeedCounter(Handler& handler) {
    auto* counter = handler.SceneNode().template GetComponent<IInventoryCounter>();
    // The counter keeps this function, so it holds a Ref that is tested at each call and gives 0
    // when it is empty.
    if (counter) counter->SetGetRealValueFunc([source = Ref(handler)] { return source ? source->GetValue() : 0.0f; });
    return dynamic_cast<Component*>(counter);
}

const std::string& ItemIdOf(const Component* component) {
    // The result is a reference, so the fallback must outlive the call.
    static const std::string none;
    const auto* counter = dynamic_cast<const IInventoryCounter*>(component);
    return counter && counter->ItemConfig() ? counter->ItemConfig()->GetId() : none;
}

} // namespace

void MainInventoryCounterHandler::Construct(Di::Container& container) {
    auto& inventory = container.Resolve<InventoryService>();
    _inventoryService = &inventory;
    _inventoryCounter = FeedCounter(*this);
    if (!_inventoryCounter) return;
    _changes = inventory.OnInventoryChanged.Connect([this](const std::string& id, double) {
        // Only sets a flag, so several changes between two reads cost one fetch. With _autoUpdate
        // off, later changes leave the kept count as it is until the item id differs.
        if (_autoUpdate && id == _itemId) _inventoryChanged = true;
    });
}

float MainInventoryCounterHandler::GetValue() {
    const std::string& id = ItemIdOf(_inventoryCounter);
    // The exchange stands first so that it runs, and clears the flag, even when another condition
    // would force the read. An empty _value makes the first call read.
    if (std::exchange(_inventoryChanged, false) || id != _itemId || !_value) {
        _itemId = id;
        _value = id.empty() ? 0 : ToCounterValue(_inventoryService->GetItemCount(id));
    }
    return *_value;
}

void CharacterInventoryCounterHandler::Construct(Di::Container& container) {
    _characterGameInventoryService = &container.Resolve<CharacterGameInventoryService>();
    _inventoryCounter = FeedCounter(*this);
}

float CharacterInventoryCounterHandler::GetValue() const {
    const std::string& id = ItemIdOf(_inventoryCounter);
    return id.empty() ? 0 : ToCounterValue(_characterGameInventoryService->GetItemCount(id));
}

} // namespace Furrow
