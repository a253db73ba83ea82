#include "Common/Save/InitGameStateService.h"

#include "Common/Save/AutoSaveController.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Common/TimeManager.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

InitGameStateService::InitGameStateService(AssetProvider& assets, GameStateProvider& gameState,
                                           SaveUpdaterService& updater, SaveService& saveService,
                                           Services::IKeyValueStore& store)
    : _assets(assets), _gameState(gameState), _updater(updater), _saveService(saveService), _store(store) {}

void InitGameStateService::Initialize() {
    _gameState.SetState(LoadGameState());
    GameState& state = _gameState.State();
    // Whatever the text says, the time since its stamp has not been granted in this run.
    if (state.LastSaveTimestamp != 0) state.LastSaveTimestampApply = false;
    _updater.TryUpdateSave();
    StartAutoSave();
    std::int64_t& firstLaunch = state.StatisticState.FirstLaunchTimestamp;
    if (firstLaunch == 0) firstLaunch = TimeManager::Timestamp();
}

GameState InitGameStateService::LoadGameState() {
    const SaveService::Generations rows = SaveService::GenerationsOf(SaveService::GameStateSaveKey);
    struct Generation {
        std::string_view Name;
        std::string_view Key;
        std::string_view DigestKey;
    };
    const Generation generations[] = {{"The saved game", SaveService::GameStateSaveKey, rows.Digest},
                                      {"The game saved before", rows.Previous, rows.PreviousDigest}};
    std::vector<DamagedText> damaged;
    std::optional<SoundText> earlier;
    for (const Generation& generation : generations) {
        std::optional<std::string> text = _store.Get(generation.Key);
        if (!text) continue;
        try {
            // A text without its digest has been written by hand, and is taken as it reads.
            if (const auto digest = _store.Get(generation.DigestKey); digest && *digest != SaveService::Digest(*text)) {
                throw JsonError("It has changed since it was written");
            }
            GameState state = SaveReader::FromText(*text);
            // A sound last save is played whatever the copy holds.
            if (&generation == &generations[0]) return Play({std::move(*text), std::move(state)});
            earlier = SoundText{std::move(*text), std::move(state)};
            break;
        } catch (const JsonError& error) {
            damaged.push_back({generation.Name, *text, KeepUnreadable(*text), error.what()});
        }
    }
    if (auto copy = SoundCopy(); copy && (!earlier || IsNewer(*copy, *earlier))) {
        return PlayCopy(std::move(*copy), damaged);
    }
    if (!earlier) return PlayDamaged(damaged);
    for (const DamagedText& newer : damaged) {
        Log::Error("{} cannot be read, so the one saved before it starts. It is kept under {}. {}", newer.Name,
                   newer.KeptUnder, newer.Reason);
    }
    return Play(std::move(*earlier));
}

GameState InitGameStateService::Play(SoundText sound) {
    _saveService.SetSoundText(SaveService::GameStateSaveKey, std::move(sound.Text));
    return std::move(sound.State);
}

std::optional<InitGameStateService::SoundText> InitGameStateService::SoundCopy() const {
    const Services::IKeyValueStore::Entries& copy = _store.KeptCopy();
    const auto text = copy.find(SaveService::GameStateSaveKey);
    const auto digest = copy.find(SaveService::GenerationsOf(SaveService::GameStateSaveKey).Digest);
    // The game always keeps the digest with the copy: one without it is no copy that the game made.
    if (text == copy.end() || digest == copy.end() || digest->second != SaveService::Digest(text->second)) {
        return std::nullopt;
    }
    try {
        return SoundText{text->second, SaveReader::FromText(text->second)};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool InitGameStateService::IsNewer(const SoundText& copy, const SoundText& earlier) const {
    if (copy.Text == earlier.Text) return false;
    // The digest of the last save may have outlived its text: the copy is that save, one newer than the earlier.
    const auto lastDigest = _store.Get(SaveService::GenerationsOf(SaveService::GameStateSaveKey).Digest);
    if (lastDigest == SaveService::Digest(copy.Text)) return true;
    // Otherwise by when each was saved. Both stamps are on the local clock, which moves with the zone: saves a minute
    // apart could be taken in the wrong order only across a change of zone, and then either is one of the last two.
    return copy.State.LastSaveTimestamp > earlier.State.LastSaveTimestamp;
}

GameState InitGameStateService::PlayCopy(SoundText copy, const std::vector<DamagedText>& damaged) {
    if (damaged.empty()) {
        Log::Error("The store has lost its last save, so the copy kept beside the store starts, and the store is "
                   "mended from it");
    }
    for (const DamagedText& text : damaged) {
        Log::Error("{} cannot be read, so the copy kept beside the store starts, and the store is mended from it. It "
                   "is kept under {}. {}",
                   text.Name, text.KeptUnder, text.Reason);
    }
    // The store holds a sound last save again, which the next save keeps as the earlier generation.
    const Services::IKeyValueStore::Entries& kept = _store.KeptCopy();
    const std::string digestKey = SaveService::GenerationsOf(SaveService::GameStateSaveKey).Digest;
    for (const std::string_view key :
         {SaveService::GameStateSaveKey, std::string_view(digestKey), SaveService::StampKey}) {
        if (const auto row = kept.find(key); row != kept.end()) _store.Set(key, row->second);
    }
    if (const Services::FlushResult result = _store.Flush(); !result) {
        Log::Error("Could not write {} from the copy kept beside the store: {}", SaveService::GameStateSaveKey,
                   *result.Error);
    }
    return Play(std::move(copy));
}

GameState InitGameStateService::PlayDamaged(const std::vector<DamagedText>& damaged) {
    const auto kept = [&] {
        std::string list;
        for (const DamagedText& text : damaged) {
            list += fmt::format(" {} is kept under {}. {}", text.Name, text.KeptUnder, text.Reason);
        }
        return list;
    };
    for (const DamagedText& text : damaged) {
        try {
            GameState state = SaveReader::FromText(text.Text, SaveReader::DamagedNames::Mend);
            Log::Warning("No saved game is sound, so {} is played as far as it can be read.{}",
                         &text == &damaged.front() ? "the newest" : "the one saved before it", kept());
            // The farm as played, and not the damaged text, is what the next save keeps as the earlier generation:
            // written by the game, it reads as sound.
            _saveService.SetSoundText(SaveService::GameStateSaveKey, SaveWriter::ToText(state));
            return state;
        } catch (const JsonError&) {
            // The next one may still be read.
        }
    }
    for (const DamagedText& text : damaged) {
        Log::Error("{} cannot be read{}{}. It is kept under {}. {}", text.Name,
                   &text == &damaged.front() ? "" : " either", &text == &damaged.back() ? ", so a new one starts" : "",
                   text.KeptUnder, text.Reason);
    }
    return {};
}

std::string InitGameStateService::KeepUnreadable(const std::string& text) {
    std::string key(UnreadableSaveKey);
    // A run that ended before its first save has kept this very text already.
    for (int number = 2; _store.Has(key) && _store.Get(key) != text; ++number) {
        key = fmt::format("{}_{}", UnreadableSaveKey, number);
    }
    _store.Set(key, text);
    // After a failure the copy waits for the next flush, which cannot replace the original without writing it.
    if (const Services::FlushResult result = _store.Flush(); !result) {
        Log::Error("Could not write {}: {}", key, *result.Error);
    }
    return key;
}

void InitGameStateService::StartAutoSave() {
    if (_autoSaveController) return;
    const auto existing = Runtime::Current().FindComponents<AutoSaveController>();
    _autoSaveController =
        existing.empty() ? &Node::Create("~AutoSaveController").AddComponent<AutoSaveController>() : existing.front();
    _autoSaveController->SetContent(_saveService, _assets);
}

} // namespace Furrow
