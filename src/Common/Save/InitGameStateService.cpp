#include "Common/Save/InitGameStateService.h"

#include <cctype>

#include "Common/Save/AutoSaveController.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Common/Save/SaveWriter.h"
#include "Common/Save/StartChoice.h"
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

namespace {

using Entries = Services::IKeyValueStore::Entries;

/// The rows of a generation of a place under the keys of a last save: its text, its digest and its stamp.
Entries AsLastSave(const Entries& place, int generation) {
    const SaveKeys from = SaveKeys::Of(generation);
    const SaveKeys to = SaveKeys::Of(0);
    Entries rows;
    for (const auto& [key, as] :
         {std::pair{&from.Text, &to.Text}, {&from.Digest, &to.Digest}, {&from.Stamp, &to.Stamp}}) {
        if (const auto row = place.find(*key); row != place.end()) rows.emplace(*as, row->second);
    }
    return rows;
}

std::string_view NameOf(SaveSlot slot) {
    if (slot.Place == SavePlace::Copy) return "The copy kept beside the store";
    return slot.Generation == 0 ? "The saved game" : "The game saved before";
}

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    lowered.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered.front())));
    return lowered;
}

} // namespace

GameState InitGameStateService::LoadGameState() {
    Entries store;
    for (const int generation : {0, 1}) {
        const SaveKeys keys = SaveKeys::Of(generation);
        for (const std::string* key : {&keys.Text, &keys.Digest, &keys.Stamp}) {
            if (auto row = _store.Get(*key)) store.emplace(*key, std::move(*row));
        }
    }
    if (auto row = _store.Get(SaveService::OlderCopyKey)) store.emplace(SaveService::OlderCopyKey, std::move(*row));
    const StartChoice::Rows rows{store, _store.Leftover(), _store.KeptCopy()};
    const StartChoice choice = StartChoice::Of(rows);
    // What the choice names is read before the store acts on it, which takes the rows of the new file of a mend, and
    // forgets those of a copy that it sets aside.
    std::vector<DamagedText> damaged;
    for (const FoundSave* save : choice.Damaged()) {
        damaged.push_back({NameOf(save->Slot), rows.Of(save->Slot.Place).at(SaveKeys::Of(save->Slot.Generation).Text),
                           "", save->Reason});
    }
    const Entries played =
        choice.Plays ? AsLastSave(rows.Of(choice.Plays->Place), choice.Plays->Generation) : Entries{};
    _store.Settle(choice.Files);
    for (DamagedText& text : damaged) text.KeptUnder = KeepUnreadable(text.Text);
    return Play(choice, played, damaged);
}

GameState InitGameStateService::Play(const StartChoice& choice, const Entries& played,
                                     const std::vector<DamagedText>& damaged) {
    const auto kept = [&] {
        std::string list;
        for (const DamagedText& text : damaged) {
            list += fmt::format(" {} is kept under {}. {}", text.Name, text.KeptUnder, text.Reason);
        }
        for (const std::string& aside : _store.SetAside()) list += fmt::format(" {}.", aside);
        return list;
    };
    if (!choice.Plays) {
        if (!damaged.empty() || !_store.SetAside().empty()) {
            Log::Error("No saved game can be read, so a new farm starts.{}", kept());
        }
        return {};
    }
    const SaveSlot slot = *choice.Plays;
    const std::string& text = played.at(std::string(SaveService::GameStateSaveKey));
    const auto stamp = played.find(SaveService::StampKey);
    std::string stampRow = stamp == played.end() ? "" : stamp->second;
    GameState state =
        SaveReader::FromText(text, choice.IsSound ? SaveReader::DamagedNames::Refuse : SaveReader::DamagedNames::Mend);
    // The farm as played, and not a damaged text, is what the next save keeps as the earlier generation: written by
    // the game, it reads as sound.
    std::string sound = choice.IsSound ? text : SaveWriter::ToText(state);
    if (!choice.IsSound) {
        Log::Error("No saved game is sound, so the newest that can be read is played as far as it can be read: {}.{}",
                   Lowered(NameOf(slot)), kept());
    } else if (slot.Place == SavePlace::Copy) {
        if (damaged.empty()) {
            Log::Error("The store has lost its last save, so the copy kept beside the store starts, and the store is "
                       "mended from it");
        }
        for (const DamagedText& newer : damaged) {
            Log::Error("{} cannot be read, so the copy kept beside the store starts, and the store is mended from "
                       "it. It is kept under {}. {}",
                       newer.Name, newer.KeptUnder, newer.Reason);
        }
    } else {
        for (const DamagedText& text : damaged) {
            // Damage to the earlier generation costs nothing while the last save is sound.
            if (slot.Generation == 0) {
                Log::Warning("{} cannot be read, and the last save plays. It is kept under {}. {}", text.Name,
                             text.KeptUnder, text.Reason);
            } else {
                Log::Error("{} cannot be read, so the one saved before it starts. It is kept under {}. {}", text.Name,
                           text.KeptUnder, text.Reason);
            }
        }
    }
    if (choice.WritesBack()) {
        // The store holds a sound last save again, which the next save keeps as the earlier generation.
        _store.Set(SaveService::GameStateSaveKey, sound);
        _store.Set(SaveService::GenerationsOf(SaveService::GameStateSaveKey).Digest, SaveService::Digest(sound));
        if (!stampRow.empty()) _store.Set(SaveService::StampKey, stampRow);
        if (const Services::FlushResult result = _store.Flush(); !result) {
            Log::Error("Could not write {} from the copy kept beside the store: {}", SaveService::GameStateSaveKey,
                       *result.Error);
        }
    } else if (slot.Generation != 0 && !stampRow.empty()) {
        // The time away is measured from the stamp of the save that plays.
        _store.Set(SaveService::StampKey, stampRow);
    }
    _saveService.SetSoundText(SaveService::GameStateSaveKey, std::move(sound), std::move(stampRow));
    return state;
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
