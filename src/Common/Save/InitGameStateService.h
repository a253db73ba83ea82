#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// The last save when it is sound. Else the newer of the earlier generation and the copy kept beside the store,
    /// each when it is sound; the copy is then written back into the store. When nothing is sound, the newest text of
    /// the store that can be read at all, with the names of its members mended: a damaged farm is still the player's.
    /// A new state when nothing can be read.
    GameState LoadGameState();

private:
    struct DamagedText {
        std::string_view Name;
        std::string Text;
        std::string KeptUnder;
        std::string Reason;
    };

    struct SoundText {
        std::string Text;
        GameState State;
    };

    GameState Play(SoundText sound);
    std::optional<SoundText> SoundCopy() const;
    /// Whether the copy was saved after the earlier generation of the store, whose last save is not sound.
    bool IsNewer(const SoundText& copy, const SoundText& earlier) const;
    GameState PlayCopy(SoundText copy, const std::vector<DamagedText>& damaged);
    GameState PlayDamaged(const std::vector<DamagedText>& damaged);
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
