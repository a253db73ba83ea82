#pragma once

#include <optional>
#include <string>

#include "Engine/Services/AnalyticsSdks.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;
class ItemConfig;
class TutorialAnalyticsService;

enum class EndCoreSessionAnalyticsType { Win, Lose, Exit };

/// A named event, and its parameters in the order they were added.
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string id, AssetProvider& assets, GameStateProvider& gameState,
                   TutorialAnalyticsService& tutorial);

    std::string Id;
    Services::AnalyticsProperties Data;

    /// A key that the event has already keeps its value.
    AnalyticsEvent& AddField(std::string key, Services::AnalyticsValue value);
    /// In seconds; without a value, the time played so far.
    AnalyticsEvent& AddTimeStamp(std::optional<int> value = std::nullopt);
    /// The days since the first launch.
    AnalyticsEvent& AddLifetime();
    /// As the player sees it.
    AnalyticsEvent& AddLevel();
    AnalyticsEvent& AddSoft();
    AnalyticsEvent& AddTutorialStepId();

private:
    double SavedCount(const ItemConfig& item) const;

    AssetProvider& _assets;
    GameStateProvider& _gameState;
    TutorialAnalyticsService& _tutorial;
};

class AnalyticsEventFactory {
public:
    AnalyticsEventFactory(AssetProvider& assets, GameStateProvider& gameState, TutorialAnalyticsService& tutorial)
        : _assets(assets), _gameState(gameState), _tutorial(tutorial) {}

    AnalyticsEvent CreateEvent(std::string id) const { return {std::move(id), _assets, _gameState, _tutorial}; }

private:
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    TutorialAnalyticsService& _tutorial;
};

} // namespace Furrow
