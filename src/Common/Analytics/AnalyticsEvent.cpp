/*
 * Builds an event through chained calls, each of which adds at most one field and returns the same
 * event. Values are read from the saved game, the settings or the tutorial service at the moment
 * of the call, so a later change in the save does not reach an event already built.
 */
#include "Common/Analytics/AnalyticsEvent.h"

#include <algorithm>

#include "Common/Analytics/TutorialAnalyticsService.h"
#include "Common/Inventories/CurrencyConfig.h"
#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/TimeManager.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

AnalyticsEvent::AnalyticsEvent(std::string id, AssetProvider& assets, GameStateProvider& gameState,
                               TutorialAnalyticsService& tutorial)
    : Id(std::move(id)), _assets(assets), _gameState(gameState), _tutorial(tutorial) {}

AnalyticsEvent& AnalyticsEvent::AddField(std::string key, Services::AnalyticsValue value) {
    // The search keeps fields in the order they were added and lets the first value win:
    // AddTimeStamp(30) followed by AddTimeStamp() still reports 30.
    if (std::none_of(Data.begin(), Data.end(), [&](const auto& field) { return field.first == key; })) {
        Data.emplace_back(std::move(key), std::move(value));
    }
    return *this;
}

AnalyticsEvent& AnalyticsEvent::AddTimeStamp(std::optional<int> value) {
    const float played = _gameState.State().StatisticState.TotalTimeInGameInSeconds;
    return AddField("time stamp", value.value_or(Math::ToInt(played)));
}

AnalyticsEvent& AnalyticsEvent::AddLifetime() {
    return AddField("lifetime", TimeManager::GetDaysSince(_gameState.State().StatisticState.FirstLaunchTimestamp));
}

AnalyticsEvent& AnalyticsEvent::AddLevel() {
    // The save counts level items from 0, so a player with none is reported as level 1 and one
    // with 4 as level 5.
    return AddField("lvl", SavedCount(*_assets.Settings().LevelsConfig->LevelItemConfig) + 1);
}

AnalyticsEvent& AnalyticsEvent::AddSoft() {
    return AddField("soft", SavedCount(*_assets.Settings().InventorySettings->SoftConfig));
}

AnalyticsEvent& AnalyticsEvent::AddTutorialStepId() { return AddField("step id", _tutorial.SequenceId()); }

double AnalyticsEvent::SavedCount(const ItemConfig& item) const {
    return InventoryOperationsUtils::GetItemCount(_gameState.State().InventoryState.ItemsByIds, item.Id());
}

} // namespace Furrow
