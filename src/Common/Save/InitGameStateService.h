#pragma once

#include <string>
#include <string_view>

#include "Common/Save/GameState.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

class AssetProvider;
class AutoSaveController;
class GameStateProvider;
class SaveService;
class SaveUpdaterService;

namespace Services {
class IKeyValueStore;
}

/// The first initializer of the run: loads the saved game, and starts saving it.
class InitGameStateService final : public Di::IInitializable {
public:
    /// Where a text that cannot be read is kept. Further ones get "_2", "_3" and so on after it.
    static constexpr std::string_view UnreadableSaveKey = "game_state_save_unreadable";

    InitGameStateService(AssetProvider& assets, GameStateProvider& gameState, SaveUpdaterService& updater,
                         SaveService& saveService, Services::IKeyValueStore& store);

    void Initialize() override;
    /// A new state when none is stored, or when the stored one cannot be read.
    GameState LoadGameState();

private:
    std::string KeepUnreadable(const std::string& text);
    void StartAutoSave();

    AssetProvider& _assets;
    GameStateProvider& _gameState;
    SaveUpdaterService& _updater;
    SaveService& _saveService;
    Services::IKeyValueStore& _store;
    Ref<AutoSaveController> _autoSaveController;
};

} // namespace Furrow
