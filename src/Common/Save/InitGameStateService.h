#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Save/GameState.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

class AssetProvider;
class AutoSaveController;
class GameStateProvider;
class SaveService;
class SaveUpdaterService;

struct StartChoice;

/// The first initializer of the run: loads the saved game, and starts saving it.
class InitGameStateService final : public Di::IInitializable {
public:
    /// Where a text that cannot be read is kept. Further ones get "_2", "_3" and so on after it.
    static constexpr std::string_view UnreadableSaveKey = "game_state_save_unreadable";

    InitGameStateService(AssetProvider& assets, GameStateProvider& gameState, SaveUpdaterService& updater,
                         SaveService& saveService, Services::IKeyValueStore& store);

    void Initialize() override;
    /// The saved game that `StartChoice` picks from the store, the new file that a mend left and the copy kept beside
    /// the store, which acts on it for its files. Damaged texts of the store are kept under names of their own, and a
    /// copy that plays is written back into the store. A new state when nothing can be read.
    GameState LoadGameState();

private:
    struct DamagedText {
        std::string_view Name;
        std::string Text;
        std::string KeptUnder;
        std::string Reason;
    };

    GameState Play(const StartChoice& choice, const Services::IKeyValueStore::Entries& played,
                   const std::vector<DamagedText>& damaged);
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
