#pragma once

#include <optional>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/Price.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class GameEntityProvider;
class IPlaceableObjectConfig;
class ObjectPlacementFactory;
class ProxyAnalyticsService;
class ProxyLevelService;
struct BuildingShopItemInfo;
struct ObjectPlacementMode;

/// Starts and ends the placing of a new object and the moving of a placed one. Nothing is paid, and nothing that is
/// saved changes, until a placement is finished.
class ObjectPlacementModeService {
public:
    ObjectPlacementModeService(AssetProvider& assets, GameEntityProvider& game, ObjectPlacementFactory& factory,
                               CharacterGameInventoryService& inventory, ProxyLevelService& levels,
                               ProxyAnalyticsService& analytics);

    bool HasMode() const;

    // These three do nothing while a placement runs.
    /// The item must have a current offer, and outlive the placement.
    void StartPlaceObjectMode(const IPlaceableObjectConfig& config, BuildingShopItemInfo& itemInfo);
    void StartPlaceObjectMode(const IPlaceableObjectConfig& config, std::optional<Price> price);
    void StartPlaceObjectMode(PackedEntity placedObject, std::optional<Price> price = {});

    /// Does nothing when the object does not fit or cannot be paid for. After a new object the mode goes on for as
    /// long as the player can buy another.
    void FinishPlaceObjectMode();
    void CancelPlaceObjectMode();

    Signal<> OnPlaced;

private:
    bool CanStart() const;
    void StartNew(const IPlaceableObjectConfig& config, BuildingShopItemInfo* itemInfo, std::optional<Price> price);
    void SetUp(ObjectPlacementMode mode);
    bool CanPay(const std::optional<Price>& price) const;
    void WriteNewObject(const ObjectPlacementMode& mode);
    void WriteMovedObject(const ObjectPlacementMode& mode);
    bool TryRestart(ObjectPlacementMode& mode) const;
    void EndMode(ObjectPlacementMode& mode);

    AssetProvider& _assets;
    GameEntityProvider& _game;
    ObjectPlacementFactory& _factory;
    CharacterGameInventoryService& _inventory;
    ProxyLevelService& _levels;
    ProxyAnalyticsService& _analytics;
};

} // namespace Furrow
