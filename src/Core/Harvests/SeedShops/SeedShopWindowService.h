#pragma once

#include <vector>

#include "Core/Harvests/SeedShops/SeedShopItemInfo.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class UIMainService;

/// Opens the seed shop, and keeps it in step with what the player has.
class SeedShopWindowService final : public Di::ITickable {
public:
    SeedShopWindowService(UIMainService& windows, AssetProvider& assets, CharacterGameInventoryService& inventory);

    /// By the level that unlocks them, and then by price.
    const std::vector<SeedShopItemInfo>& ItemInfos() const { return _itemInfos; }
    void UpdateItemInfos();
    void ShowWindow();

    void Tick() override;

private:
    UIMainService& _windows;
    CharacterGameInventoryService& _inventory;
    std::vector<SeedShopItemInfo> _itemInfos;
};

} // namespace Furrow
