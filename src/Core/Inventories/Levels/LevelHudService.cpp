/*
 * On each tick, looks for an open window that carries a level HUD, gives a new HUD its config, and
 * redraws it only when there is a reason to.
 */
#include "Core/Inventories/Levels/LevelHudService.h"

#include "Common/UI/UIMainService.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Levels/LevelHud.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"

namespace Furrow {

void LevelHudService::Tick() {
    const auto* holder = _windows.TryGetOpen<ILevelHudHolder>();
    LevelHud* hud = holder ? holder->LevelHud() : nullptr;
    if (!hud) return;
    const bool isNew = !hud->WasInit();
    if (isNew) hud->Init(_levels.LevelsConfig());
    // A new HUD is filled at once, without waiting for the tag. After that the view changes only
    // in ticks that find the tag on the character.
    if (isNew || _character.Entity().Has<TemporaryGameInventoryChangedTag>()) {
        hud->UpdateView(_levels.DisplayCurrentLevel(), _levels.GetExpCount());
    }
}

} // namespace Furrow
