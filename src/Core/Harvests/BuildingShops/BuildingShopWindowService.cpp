/*
 * Opens the shop window with a sorted list of items and refreshes it on later ticks. The item
 * infos are built once from the configs, the save and the objects on the map, and then only sorted
 * again through pointers. _shownLevel links the two paths: sorting records the level it used, and
 * Tick sorts again when the displayed level differs.
 */
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"

#include <algorithm>
#include <tuple>

#include "Common/Inventories/ItemConfig.h"
#include "Common/Save/GameState.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindow.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void BuildingShopWindowService::ShowWindow() {
    // A repeated call must not run Init on a window that is already showing.
    if (_windows.IsOpen<BuildingShopWindow>()) return;
    auto* window = _windows.Get<BuildingShopWindow>();
    if (!window) return;
    window->Init();
    window->SetContent(SortForCurrentLevel());
}

void BuildingShopWindowService::Tick() {
    auto* window = _windows.TryGetOpen<BuildingShopWindow>();
    if (!window) return;
    // A new level can change the order, so the whole list is sent again; a change in the inventory
    // alone keeps the order and needs only UpdateView.
    if (_shownLevel != _levels.DisplayCurrentLevel()) {
        window->SetContent(SortForCurrentLevel());
    } else if (_inventory.WasTemporaryChanged()) {
        window->UpdateView();
    }
}

std::vector<BuildingShopItemInfo>& BuildingShopWindowService::ItemInfos() {
    if (_itemInfos) return *_itemInfos;
    // Sorted lists hold pointers into this vector, so it must not grow or be rebuilt once it has
    // been handed out.
    _itemInfos.emplace();
    for (const auto& [id, item] : _assets.ItemConfigs()) {
        const auto* config = dynamic_cast<const IBuildingShopItemConfig*>(item);
        if (!config) continue;
        auto& state = _gameState.State().BuildingShopItemsState.States.GetOrCreateState(config->Id());
        _itemInfos->push_back({config, &state, CountOnMap(*config)});
    }
    return *_itemInfos;
}

std::vector<BuildingShopItemInfo*> BuildingShopWindowService::SortForCurrentLevel() {
    // Set before ranking, because rank compares offers with it.
    _shownLevel = _levels.DisplayCurrentLevel();
    std::vector<BuildingShopItemInfo*> items;
    for (BuildingShopItemInfo& item : ItemInfos()) {
        item.CalculateCurrentOfferIndex();
        items.push_back(&item);
    }
    const auto rank = [this](const BuildingShopItemInfo* item) {
        const BuildingShopItemOfferData* offer = item->TryGetCurrentOffer();
        const bool isBuyable = offer && _shownLevel >= offer->UnlockLevel;
        // Tuples compare from left to right and false sorts before true, hence the negation. At
        // level 3, an item whose offer unlocks at 2 gets false and comes before one that unlocks
        // at 5; an item with no current offer also gets true.
        return std::tuple(!isBuyable, item->Config->Offers().at(0).UnlockLevel, item->Config->Order());
    };
    std::stable_sort(items.begin(), items.end(), [&](auto* first, auto* second) { return rank(first) < rank(second); });
    return items;
}

int BuildingShopWindowService::CountOnMap(const IBuildingShopItemConfig& config) const {
    int count = 0;
    // Compares addresses, so an object counts only if it refers to this very config instance.
    for (auto [entity, object] : _mapObjects) count += object.Config == &config ? 1 : 0;
    return count;
}

} // namespace Furrow
