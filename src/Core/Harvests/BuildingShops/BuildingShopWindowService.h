#pragma once

#include <optional>
#include <vector>

#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"
#include "Engine/Di/Roles.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class GameStateProvider;
class ProxyLevelService;
class UIMainService;

/// Opens the building shop, and keeps its window in step with the player's level and purse.
class BuildingShopWindowService final : public Di::ITickable {
public:
    BuildingShopWindowService(Ecs::World& world, AssetProvider& assets, GameStateProvider& gameState,
                              UIMainService& windows, ProxyLevelService& levels,
                              CharacterGameInventoryService& inventory)
        : _mapObjects(world), _assets(assets), _gameState(gameState), _windows(windows), _levels(levels),
          _inventory(inventory) {}

    void ShowWindow();
    void Tick() override;
    /// In the item registry's order. They stay where they are for as long as the scene lasts.
    std::vector<BuildingShopItemInfo>& ItemInfos();

private:
    /// What can be bought now comes first.
    std::vector<BuildingShopItemInfo*> SortForCurrentLevel();
    int CountOnMap(const IBuildingShopItemConfig& config) const;

    Ecs::Filter<Inc<BuildingShopOfferObject>, Exc<TemporaryObjectTag>> _mapObjects;
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    UIMainService& _windows;
    ProxyLevelService& _levels;
    CharacterGameInventoryService& _inventory;
    std::optional<std::vector<BuildingShopItemInfo>> _itemInfos;
    int _shownLevel = 0;
};

} // namespace Furrow
