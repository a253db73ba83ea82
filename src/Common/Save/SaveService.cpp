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

SaveService::Generations SaveService::GenerationsOf(std::string_view key) {
    const std::string base(key);
    return {base + "_digest", base + "_previous", base + "_previous_digest"};
}

std::string SaveService::Digest(std::string_view text) {
    // FNV-1a, in both directions: damage to a stored text is chance, not design.
    std::uint64_t forward = 14695981039346656037u;
    std::uint64_t backward = forward;
    for (std::size_t index = 0; index < text.size(); ++index) {
        forward = (forward ^ static_cast<unsigned char>(text[index])) * 1099511628211u;
        backward = (backward ^ static_cast<unsigned char>(text[text.size() - 1 - index])) * 1099511628211u;
    }
    return fmt::format("{:016x}{:016x}{:x}", forward, backward, text.size());
}

bool SaveService::Store(std::string text, std::string_view key, std::string_view typeName) {
    const Generations rows = GenerationsOf(key);
    const auto sound = _soundTexts.find(key);
    // The same text again leaves the earlier generation as it was, so that it stays another save.
    if (sound != _soundTexts.end() && sound->second != text) {
        _store.Set(rows.Previous, sound->second);
        _store.Set(rows.PreviousDigest, Digest(sound->second));
    }
    _store.Set(rows.Digest, Digest(text));
    _store.Set(key, text);
    const Services::FlushResult result = _store.Flush();
    if (result) {
        _soundTexts.insert_or_assign(std::string(key), std::move(text));
        Log::Info("Save {} by path = {}", typeName, key);
    } else {
        Log::Error("Could not write {}, which keeps its last value: {}", key, *result.Error);
    }
    return static_cast<bool>(result);
}

} // namespace Furrow
