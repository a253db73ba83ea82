/*
 * Groups the item configs by tab once, then keeps their counts in step with the player's inventory
 * and drives the bag window. ShowWindow opens the window or refills it, and Tick afterwards
 * refreshes the counts, closes the window or redraws it. The window works on this service's own
 * lists, so a count written here is what it shows at its next update.
 */
#include "Core/Inventories/Bag/InventoryBagWindowService.h"

#include <algorithm>

#include "Common/Inventories/ItemConfig.h"
#include "Common/UI/UIMainService.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Inventories/Bag/InventoryBagItemsPanel.h"
#include "Core/Inventories/Bag/InventoryBagWindow.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

InventoryBagWindowService::InventoryBagWindowService(UIMainService& windows, AssetProvider& assets,
                                                     CharacterProvider& character,
                                                     CharacterGameInventoryService& inventory)
    : _windows(windows), _character(character), _inventory(inventory) {
    // Configs that are no bag items are skipped. The lists grow only here, so pointers to their
    // entries stay valid while the window holds them.
    for (const auto& [id, config] : assets.ItemConfigs()) {
        const auto* item = dynamic_cast<const IInventoryBagItem*>(config);
        if (item) _itemInfosByTabTypes[item->TabType()].push_back({item});
    }
}

void InventoryBagWindowService::ShowWindow(const BagContext& context, std::optional<InventoryBagTabType> startTab) {
    auto* window = _windows.TryGetOpen<InventoryBagWindow>();
    if (window && !NeedRestartWindow(context, window->Context)) {
        // The new target is of the same kind, so the cells can stay and only later picks go to the
        // new entity. The start tab is ignored here.
        window->Context = context;
        return;
    }
    // Tick refreshes the counts only after a change of the visible inventory, so they are read
    // anew before the cells are built.
    UpdateItemInfos();
    if (!window) {
        window = _windows.Get<InventoryBagWindow>();
        if (!window) return;
        window->Init();
    }
    window->SetContent(_itemInfosByTabTypes, context, startTab);
    window->UpdateView();
}

// Counts entries, not pieces: three offered kinds give 3, however many of each the player holds.
// The use counts are not refreshed first.
int InventoryBagWindowService::GetExistingCount(InventoryBagTabType tab, const BagContext& context) const {
    const auto found = _itemInfosByTabTypes.find(tab);
    if (found == _itemInfosByTabTypes.end()) return 0;
    const auto isOffered = [&](const InventoryBagItemInfo& info) { return info.IsOffered(context); };
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), isOffered));
}

void InventoryBagWindowService::UpdateItemInfos() {
    for (auto tab = _itemInfosByTabTypes.begin(); tab != _itemInfosByTabTypes.end(); ++tab) {
        for (InventoryBagItemInfo& info : tab.value())
            info.UseCount = Math::ToInt(_inventory.GetItemCount(info.Data->Id()));
    }
}

bool InventoryBagWindowService::NeedRestartWindow(const BagContext& next, const BagContext& current) {
    // Going from no target to a target, or back, needs a restart, while two empty contexts do not.
    if (!next || !current) return next || current;
    // Kinds are compared, not entities, so stepping from one bed to another of the same type keeps
    // the window as it is.
    return next->TargetGardenBedType != current->TargetGardenBedType ||
           next->TargetProductStandType != current->TargetProductStandType;
}

bool InventoryBagWindowService::NeedCloseWindow(const BagContext& context) const {
    // A bag that was opened to look into has no target to lose.
    if (!context) return _windows.IsAnyPopups();
    auto* user = _character.Entity().Find<InteractionUser>();
    // Losing one of the two interactions is not enough: the window closes when neither has a
    // target.
    return !user || !(user->CheckTarget(InteractActionType::AddProductToStand) ||
                      user->CheckTarget(InteractActionType::PlantingGardenBed));
}

void InventoryBagWindowService::Tick() {
    const bool countsChanged = _inventory.WasTemporaryChanged();
    // This comes before the check for an open window, so the lists stay current for
    // GetExistingCount while the bag is closed.
    if (countsChanged) UpdateItemInfos();
    auto* window = _windows.TryGetOpen<InventoryBagWindow>();
    if (!window) return;
    if (NeedCloseWindow(window->Context)) return window->Hide();
    // A click on a tab only changes the selection, and this is where the list catches up with it.
    if (countsChanged || window->TabTypeChanged()) window->UpdateView();
    window->ItemsPanel().DoUpdate();
}

} // namespace Furrow
