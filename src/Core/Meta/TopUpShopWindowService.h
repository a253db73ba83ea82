/*
 * Holds references to the services that supply offers, saved states, prices and purchases, and
 * owns only the list that joins an offer to its state.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/Meta/TopUpShopItemInfo.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class TopUpShopService;
class UIMainService;

namespace Services {
class IKeyValueStore;
struct Platform;
} // namespace Services

/// Opens the top-up window, and keeps its timers running.
class TopUpShopWindowService final : public Di::ITickable {
public:
    // The arguments are stored as references, so they must outlive the service.
    TopUpShopWindowService(AssetProvider& assets, GameStateProvider& gameState, UIMainService& windows,
                           TopUpShopService& shop, Services::IKeyValueStore& priceCache,
                           const Services::Platform& platform)
        : _assets(assets), _gameState(gameState), _windows(windows), _shop(shop), _priceCache(priceCache),
          _platform(platform) {}

    const std::vector<TopUpShopItemInfo>& ItemInfos();
    void ShowWindow();
    void Tick() override;

private:
    std::string PriceOf(const TopUpShopItemInfo& offer) const;

    AssetProvider& _assets;
    GameStateProvider& _gameState;
    UIMainService& _windows;
    TopUpShopService& _shop;
    Services::IKeyValueStore& _priceCache;
    const Services::Platform& _platform;
    // Filled by the first `ItemInfos` call that finds offers and not rebuilt after that, so offers
    // added to the config later do not show.
    std::vector<TopUpShopItemInfo> _itemInfos;
};

} // namespace Furrow
