/*
 * Compares the count of level windows already shown, which is part of the game state, with the
 * current level, and opens at most one window per tick for the next level. While a popup is open
 * nothing is counted, so several new levels are announced one after another.
 */
#include "Core/Inventories/Levels/NewLevelWindowService.h"

#include <algorithm>

#include "Common/GameSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/NewLevelWindow.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void NewLevelWindowService::TryOpenWindow() {
    const LevelsConfig& config = *_assets.Settings().LevelsConfig;
    int& savedShownCount = _gameState.State().InventoryState.ShowNewLevelCount;
    const int shownCount = std::max(savedShownCount, 0);
    // At level 3 with one window shown, this goes on to open the one for 2, and later the one for
    // 3.
    if (shownCount >= _levels.GetCurrentLevel() || shownCount >= std::ssize(config.LevelDatas)) return;
    if (_windows.IsAnyPopups()) return;

    // Counted before the window is fetched, so a level whose window cannot be had is passed over
    // and not tried again on every tick.
    savedShownCount = shownCount + 1;
    auto* window = _windows.Get<NewLevelWindow>();
    if (!window) return;
    window->Init(config);
    window->SetContent(savedShownCount);
    window->Show();
}

} // namespace Furrow
