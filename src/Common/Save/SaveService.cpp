#include "Common/Save/SaveService.h"

#include <algorithm>

#include "Common/Save/GameStateProvider.h"
#include "Common/TimeManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

bool SaveService::SaveGameState() {
    Stamp(_gameState.State());
    const bool saved = SaveToValueStore(_gameState.State(), GameStateSaveKey);
    if (saved) OnGameStateSaved.Raise();
    return saved;
}

void SaveService::Stamp(GameState& state) {
    // Until the time away has been granted the old stamp has to stay, or that time would be lost.
    _timeAwayGranted |= std::exchange(state.LastSaveTimestampApply, false);
    if (!_timeAwayGranted) return;
    state.LastSaveTimestamp = TimeManager::LocalTicks() - MillisecondsInBackground() * TimeManager::TicksPerMillisecond;
}

void SaveService::SetInBackground(bool inBackground) {
    _millisecondsInBackground = MillisecondsInBackground();
    _inBackgroundSince = inBackground ? std::optional(TimeManager::Timestamp()) : std::nullopt;
}

void SaveService::StampForSceneLoad() {
    if (GameState& state = _gameState.State(); state.LastSaveTimestamp != 0) Stamp(state);
    _millisecondsInBackground = 0;
}

std::int64_t SaveService::MillisecondsInBackground() const {
    if (!_inBackgroundSince) return _millisecondsInBackground;
    // The clock may have been set back meanwhile.
    return _millisecondsInBackground + std::max<std::int64_t>(TimeManager::Timestamp() - *_inBackgroundSince, 0);
}

bool SaveService::Store(std::string text, std::string_view key, std::string_view typeName) {
    _store.Set(key, std::move(text));
    const Services::FlushResult result = _store.Flush();
    if (result) {
        Log::Info("Save {} by path = {}", typeName, key);
    } else {
        Log::Error("Could not write {}, which keeps its last value: {}", key, *result.Error);
    }
    return static_cast<bool>(result);
}

} // namespace Furrow
