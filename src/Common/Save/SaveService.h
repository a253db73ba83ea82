#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Save/SaveWriter.h"
#include "Engine/Base/Signal.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

class GameStateProvider;

/// Writes the game to the store. A write that fails logs an error, gives false and leaves what was stored whole.
///
/// Beside each text the same flush writes its digest, and the text that was stored before it, with its own digest:
/// a text that has been damaged since can be told from a sound one, and the earlier one played instead. Each saved
/// game that lands is then kept a second time, with its digest and stamp, in the store's copy.
class SaveService {
public:
    static constexpr std::string_view GameStateSaveKey = "game_state_save";
    /// Beside the text: the moment of its `LastSaveTimestamp` in UTC, which no zone or summer time moves, followed by
    /// that timestamp, so that a stamp renewed by an older build, which leaves this row as it was, is not mistaken.
    static constexpr std::string_view StampKey = "game_state_save_stamp_utc";
    /// The same for the text stored before it, so that the two generations, and the copy, are ordered in UTC.
    static constexpr std::string_view PreviousStampKey = "game_state_save_previous_stamp_utc";
    /// The digest of a copy beside the store that a save could not replace, which is older than the store's saves.
    static constexpr std::string_view OlderCopyKey = "game_state_save_older_copy_digest";

    /// The rows that go with a text stored under a key.
    struct Generations {
        std::string Digest;
        std::string Previous;
        std::string PreviousDigest;
    };
    static Generations GenerationsOf(std::string_view key);
    /// A short text that changes with any change to the text.
    static std::string Digest(std::string_view text);
    /// The UTC milliseconds of a stamp row, when it is whole and goes with the text's `LastSaveTimestamp`.
    static std::optional<std::int64_t> ReadStamp(const std::optional<std::string>& row, std::int64_t localStamp);

    SaveService(GameStateProvider& gameState, Services::IKeyValueStore& store) : _gameState(gameState), _store(store) {}

    bool SaveGameState();
    bool SaveAll() { return SaveGameState(); }
    bool ForceSaveAll() { return SaveGameState(); }

    template <class T>
    bool SaveToValueStore(const T& record, std::string_view key) {
        return Store(SaveWriter::ToText(record), key, SaveWriter::FullName<T>());
    }

    /// Nothing grows while the app is paused in the background: when it comes back, `OnBackFromBackground` hands on
    /// the seconds of wall-clock time that it was away, to be granted at once.
    void SetInBackground(bool inBackground);
    /// A scene is about to grant the time since the stamp, which was granted already up to now.
    void StampForSceneLoad();
    /// The time away that the stamp stands for: in UTC when the row beside the text goes with it, else on the local
    /// clock, as older builds measured it. Never below 0, and 0 without a stamp.
    double SecondsSinceStamp() const;

    /// The text under a key that was read as sound, with the stamp row that goes with it. The next write keeps both
    /// as the earlier generation.
    void SetSoundText(std::string_view key, std::string text, std::string stamp = {}) {
        std::string digest = Digest(text);
        _soundTexts.insert_or_assign(std::string(key), SoundText{std::move(text), std::move(digest), std::move(stamp)});
    }

    /// All that the state held is now durable.
    Signal<> OnGameStateSaved;
    /// A write has been tried, whether or not it landed; the store can tell how it went.
    Signal<> OnSaveTried;
    Signal<double> OnBackFromBackground;

private:
    void Stamp(GameState& state);
    bool Store(std::string text, std::string_view key, std::string_view typeName);
    void KeepCopy(const std::string& text, std::string digest);
    /// Names the kept copy as older than the store's saves, where it is older than the earlier generation.
    void NoteOlderCopy(const std::string& earlierDigest);

    GameStateProvider& _gameState;
    Services::IKeyValueStore& _store;
    bool _timeAwayGranted = false;
    std::optional<std::int64_t> _inBackgroundSince;
    /// With its digest, which a long text takes a while to work out.
    struct SoundText {
        std::string Text;
        std::string Digest;
        /// Of the game's own text.
        std::string Stamp;
    };
    std::map<std::string, SoundText, std::less<>> _soundTexts;
};

} // namespace Furrow
