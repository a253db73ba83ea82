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
    const std::pair<std::string_view, std::string_view> generations[] = {{SaveService::GameStateSaveKey, rows.Digest},
                                                                         {rows.Previous, rows.PreviousDigest}};
    for (const auto& [key, digestKey] : generations) {
        const std::optional<std::string> text = _store.Get(key);
        if (!text) continue;
        try {
            // A text without its digest has been written by hand, and is taken as it reads.
            if (const auto digest = _store.Get(digestKey); digest && *digest != SaveService::Digest(*text)) {
                throw JsonError("It has changed since it was written");
            }
            GameState state = SaveReader::FromText(*text);
            _saveService.SetSoundText(SaveService::GameStateSaveKey, *text);
            return state;
        } catch (const JsonError& error) {
            const std::string kept = KeepUnreadable(*text);
            if (key == SaveService::GameStateSaveKey) {
                Log::Error("The saved game cannot be read, so {} starts. It is kept under {}. {}",
                           _store.Has(rows.Previous) ? "the one saved before it" : "a new one", kept, error.what());
            } else {
                Log::Error("The game saved before cannot be read either, so a new one starts. It is kept under {}. {}",
                           kept, error.what());
            }
        }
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
