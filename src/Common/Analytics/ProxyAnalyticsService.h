#pragma once

#include <string>

namespace Furrow {

class AnalyticsEvent;
class AnalyticsEventFactory;
class AnalyticsService;
class AssetProvider;
class Price;

/// Every event that the game reports, one operation each.
class ProxyAnalyticsService {
public:
    ProxyAnalyticsService(AnalyticsService& analytics, AnalyticsEventFactory& events, AssetProvider& assets)
        : _analytics(analytics), _events(events), _assets(assets) {}

    void Send(const AnalyticsEvent& event);

    void TimeFunnel(int secondsPlayed, float smoothedFrameTime);
    void TryShowRewardShow(const std::string& source, const std::string& itemId);
    void RewardShow(const std::string& source, const std::string& itemId);
    void StartInapp(const std::string& inGameId);
    void SuccessInapp(const std::string& inGameId);
    void StartTutorialSequence(const std::string& name);
    void EndTutorialSequence(const std::string& name);
    /// Once the level item has been added.
    void LevelUp();
    void SeedPlanted(const std::string& plantTitle);
    /// The price may be null.
    void BuildingBought(const std::string& buildingTitle, const Price* price);
    /// The result is "Cancel", "Same place" or "Moved".
    void BuildingMoved(const std::string& result, const std::string& buildingTitle);

    int GetSoftFromPrice(const Price* price) const;

private:
    void SendAdEvent(const char* id, const std::string& source, const std::string& itemId);
    void SendWithProgress(AnalyticsEvent& event);

    AnalyticsService& _analytics;
    AnalyticsEventFactory& _events;
    AssetProvider& _assets;
};

} // namespace Furrow
