#include "Common/Save/SaveService.h"

#include <algorithm>
#include <charconv>

#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveReader.h"
#include "Common/TimeManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

std::optional<std::int64_t> SaveService::ReadStamp(const std::optional<std::string>& row, std::int64_t localStamp) {
    if (!row) return std::nullopt;
    const char* const end = row->data() + row->size();
    std::int64_t utc = 0;
    std::int64_t local = 0;
    const auto first = std::from_chars(row->data(), end, utc);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != ' ') return std::nullopt;
    const auto second = std::from_chars(first.ptr + 1, end, local);
    if (second.ec != std::errc() || second.ptr != end || local != localStamp) return std::nullopt;
    return utc;
}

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
    // The time in the background is granted when the app comes back, so a save meanwhile is stamped with the moment
    // that it went: a start after a kill grants that time instead.
    const std::int64_t now = TimeManager::Timestamp();
    const std::int64_t utc = _inBackgroundSince ? std::min(*_inBackgroundSince, now) : now;
    state.LastSaveTimestamp = TimeManager::LocalTicks() - (now - utc) * TimeManager::TicksPerMillisecond;
    // Set now, it goes to disk in the same flush as the text.
    _store.Set(StampKey, fmt::format("{} {}", utc, state.LastSaveTimestamp));
}

void SaveService::SetInBackground(bool inBackground) {
    const auto since = std::exchange(_inBackgroundSince, std::nullopt);
    if (inBackground) {
        _inBackgroundSince = since.value_or(TimeManager::Timestamp());
    } else if (since) {
        // The clock may have been set back meanwhile.
        const auto milliseconds = std::max<std::int64_t>(TimeManager::Timestamp() - *since, 0);
        OnBackFromBackground.Raise(static_cast<double>(milliseconds) / 1000);
    }
}

void SaveService::StampForSceneLoad() {
    if (GameState& state = _gameState.State(); state.LastSaveTimestamp != 0) Stamp(state);
}

double SaveService::SecondsSinceStamp() const {
    const std::int64_t localStamp = _gameState.State().LastSaveTimestamp;
    if (localStamp <= 0) return 0;
    double seconds = 0;
    if (const auto utc = ReadStamp(_store.Get(StampKey), localStamp)) {
        seconds = (static_cast<double>(TimeManager::Timestamp()) - static_cast<double>(*utc)) / 1000;
    } else {
        seconds = (static_cast<double>(TimeManager::LocalTicks()) - static_cast<double>(localStamp)) /
                  static_cast<double>(TimeManager::TicksPerSecond);
    }
    // A clock that was set back takes nothing from the player.
    return std::max(seconds, 0.0);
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
    const bool isGame = key == GameStateSaveKey;
    if (sound != _soundTexts.end() && sound->second.Text != text) {
        _store.Set(rows.Previous, sound->second.Text);
        _store.Set(rows.PreviousDigest, sound->second.Digest);
        if (isGame) {
            _store.Set(PreviousStampKey, sound->second.Stamp);
            NoteOlderCopy(sound->second.Digest);
        }
    }
    std::string digest = Digest(text);
    _store.Set(rows.Digest, digest);
    _store.Set(key, text);
    const Services::FlushResult result = _store.Flush();
    if (result) {
        Log::Info("Save {} by path = {}", typeName, key);
        std::string stamp = isGame ? _store.Get(StampKey).value_or("") : "";
        if (isGame) KeepCopy(text, digest);
        _soundTexts.insert_or_assign(std::string(key), SoundText{std::move(text), std::move(digest), std::move(stamp)});
    } else {
        Log::Error("Could not write {}, which keeps its last value: {}", key, *result.Error);
    }
    OnSaveTried.Raise();
    return static_cast<bool>(result);
}

void SaveService::NoteOlderCopy(const std::string& earlierDigest) {
    // A copy that no save has replaced since the earlier generation is older than both generations from this flush
    // on, which their stamps do not tell once the clock has been set back.
    const Services::IKeyValueStore::Entries& copy = _store.KeptCopy();
    const auto digest = copy.find(GenerationsOf(GameStateSaveKey).Digest);
    if (digest != copy.end() && digest->second != earlierDigest) _store.Set(OlderCopyKey, digest->second);
}

void SaveService::KeepCopy(const std::string& text, std::string digest) {
    const Generations keys = GenerationsOf(GameStateSaveKey);
    Services::IKeyValueStore::Entries rows{{std::string(GameStateSaveKey), text}, {keys.Digest, std::move(digest)}};
    // The digest of the text saved before it names that one as older, also when a clock set back between the two has
    // stamped it later, and the store's last text has been lost.
    for (const std::string_view key : {StampKey, std::string_view(keys.PreviousDigest)}) {
        if (auto row = _store.Get(key)) rows.emplace(key, std::move(*row));
    }
    // A save of the same text at the same moment, as on quitting just after another save, has been kept already.
    if (_store.KeptCopy() == rows) return;
    if (const Services::FlushResult result = _store.KeepCopy(rows); !result) {
        Log::Warning("Could not keep the copy of {} beside the store, which keeps the saved game all the same: {}",
                     GameStateSaveKey, *result.Error);
    }
}

} // namespace Furrow
