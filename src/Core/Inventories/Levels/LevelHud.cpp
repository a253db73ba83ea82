/*
 * Shows the player's level and the progress towards the next one.
 */
#include "Core/Inventories/Levels/LevelHud.h"

#include <algorithm>

#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void LevelHud::UpdateView(int displayedLevel, int exp) {
    _levelText->SetText(std::to_string(displayedLevel));
    // Displayed levels start at 1 and the lookup at 0, so level 3 asks for 2, and both 0 and 1 ask
    // for 0.
    if (const LevelData* step = _levelsConfig->GetNextOrLastLevelData(std::max(displayedLevel, 1) - 1)) {
        _expProgressBar->SetContent(static_cast<float>(exp), step->RequireExp);
    } else {
        // Without any level data the bar is shown full.
        _expProgressBar->SetContent(1, 1);
    }
}

void LevelHud::Fields(FieldVisitor& field) {
    field("LevelText", _levelText);
    field("ExpProgressBar", _expProgressBar);
}

} // namespace Furrow
