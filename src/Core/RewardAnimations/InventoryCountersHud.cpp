/*
 * Keeps counter nodes by item id and makes missing ones from a prefab. InventoryCountersHudSystem
 * looks for the HUD of an open window and calls Init on it once, which indexes the nodes of
 * _counterGos and injects their trees. After that, GetOrCreateCounter answers from CounterByItemId
 * or turns to CreateCounter.
 */
#include "Core/RewardAnimations/InventoryCountersHud.h"

#include "Common/Inventories/ItemConfig.h"
#include "Common/UI/UIMainService.h"
#include "Core/RewardAnimations/InventoryCounter.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"

namespace Furrow {

void InventoryCountersHud::Init(Di::Container& container) {
    _container = &container;
    for (const Ref<Node>& node : _counterGos) {
        const auto* counter = node ? node->GetComponent<IInventoryCounter>() : nullptr;
        if (!counter || !counter->ItemConfig()) continue;
        const std::string& id = counter->ItemConfig()->GetId();
        // The first node of an id wins; a second one is logged and gets no injection here.
        if (CounterByItemId.emplace(id, node).second) {
            container.InjectTree(*node);
        } else {
            Log::Error("The HUD has two counters of {}", id);
        }
    }
}

IInventoryCounter* InventoryCountersHud::GetOrCreateCounter(const ItemConfig& config) {
    const auto known = CounterByItemId.find(config.GetId());
    // An entry with an empty Ref counts as missing, so a new counter can take its place.
    if (known != CounterByItemId.end() && known->second) return known->second->GetComponent<IInventoryCounter>();
    return _counterPrefab && _counterContainer ? CreateCounter(config) : nullptr;
}

IInventoryCounter* InventoryCountersHud::CreateCounter(const ItemConfig& config) {
    Node& node = Instantiate(_counterPrefab, _counterContainer.Get());
    auto* counter = node.GetComponent<IInventoryCounter>();
    // Comes before the injection, so that whatever is constructed there finds the item already on
    // the counter.
    counter->SetItemConfig(&config);
    if (_container) _container->InjectTree(node);
    // Assigns, where emplace would keep an old entry whose Ref is empty.
    CounterByItemId[config.GetId()] = node;
    return counter;
}

void InventoryCountersHud::Fields(FieldVisitor& field) {
    field("CounterGos", _counterGos);
    field("CounterPrefab", _counterPrefab);
    field("CounterContainer", _counterContainer);
    // CreateCounter relies on this, as it uses the component without a null test. Having no prefab
    // is allowed: GetOrCreateCounter then gives null for an unknown item.
    field.Require(!_counterPrefab || _counterPrefab->GetComponent<IInventoryCounter>(), "CounterPrefab is no counter");
}

InventoryCountersHud* IInventoryCountersHudHolder::FindHud(const UIMainService& windows) {
    const auto* holder = windows.TryGetOpen<IInventoryCountersHudHolder>();
    return holder ? holder->InventoryCountersHud() : nullptr;
}

void InventoryCountersHudSystem::Run() {
    InventoryCountersHud* hud = IInventoryCountersHudHolder::FindHud(_windows);
    // WasInit belongs to the HUD and not to this system, so another HUD that opens later gets its
    // own Init.
    if (hud && !hud->WasInit()) hud->Init(_container);
}

} // namespace Furrow
