#pragma once

#include "Core/Inventories/Bag/InventoryBagItemInfo.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class CharacterProvider;
class UIMainService;

/// Opens the bag, keeps its counts up to date, and closes it when it is no longer wanted.
class InventoryBagWindowService final : public Di::ITickable {
public:
    InventoryBagWindowService(UIMainService& windows, AssetProvider& assets, CharacterProvider& character,
                              CharacterGameInventoryService& inventory);

    const InventoryBagTabs& ItemInfosByTabTypes() const { return _itemInfosByTabTypes; }
    /// An open bag turns to the new target.
    void ShowWindow(const BagContext& context = {}, std::optional<InventoryBagTabType> startTab = {});
    /// How many kinds of item the bag would offer.
    int GetExistingCount(InventoryBagTabType tab, const BagContext& context) const;
    void UpdateItemInfos();
    static bool NeedRestartWindow(const BagContext& next, const BagContext& current);
    bool NeedCloseWindow(const BagContext& context) const;

    void Tick() override;

private:
    UIMainService& _windows;
    CharacterProvider& _character;
    CharacterGameInventoryService& _inventory;
    InventoryBagTabs _itemInfosByTabTypes;
};

} // namespace Furrow
