#pragma once

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;
class InventoryNotificationsHudService;
class LevelsConfig;
class ProxyAnalyticsService;

/// The player's level and experience, which are two items of the inventory.
class ProxyLevelService {
public:
    ProxyLevelService(AssetProvider& assets, CharacterGameInventoryService& inventory,
                      InventoryNotificationsHudService& notifications, ProxyAnalyticsService& analytics);

    const Furrow::LevelsConfig& LevelsConfig() const;
    /// From 0.
    int GetCurrentLevel() const;
    int CurrentLevel() const { return GetCurrentLevel(); }
    /// As the player sees it, and as offers are unlocked by: from 1.
    int DisplayCurrentLevel() const;
    int GetExpCount() const;
    int ExpCount() const { return GetExpCount(); }

    bool CanBuyLevel() const;
    void BuyLevel();
    /// A grant to the visible count also shows a notice.
    void GiveExp(int exp, bool toSave, bool toTemporary);

private:
    double LevelCount() const;

    AssetProvider& _assets;
    CharacterGameInventoryService& _inventory;
    InventoryNotificationsHudService& _notifications;
    ProxyAnalyticsService& _analytics;
};

} // namespace Furrow
