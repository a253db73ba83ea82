/*
 * Fills the popup for a level and then uncovers it over time. SetContent builds the reward cells,
 * hides them and the exit button, and starts Reveal, which switches the cells on in order and the
 * button last. Init has to come first, because SetContent reads the config and the button gets its
 * click handler there.
 */
#include "Core/Inventories/Levels/NewLevelWindow.h"

#include "Common/Utils/Helper.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/ShowRewardCell.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void NewLevelWindow::Init(const LevelsConfig& levelsConfig) {
    _levelsConfig = &levelsConfig;
    _exitClick = Helper::SafeOnClickAddListener(_exitButton, [this] { Hide(); });
}

void NewLevelWindow::SetContent(int levelIndex) {
    // Index 1 is shown as 2, while the rewards below are those of the step that led there, entry
    // 0.
    _levelNumberText->SetText(std::to_string(levelIndex + 1));
    if (_rewardPanel) {
        _rewardPanel->SetContent(_levelsConfig->GetCurrentOrLastLevelData(levelIndex)->ShowRewardDatas);
        for (const auto& cell : _rewardPanel->Cells()) Helper::SafeSetActive(cell.Get(), false);
    }
    Helper::SafeSetActive(_exitButton.Get(), false);
    StartRoutine(Reveal());
}

// With the default delays, three cells appear after about 1, 1.25 and 1.5 seconds, and the exit
// button after 2.5.
Routine NewLevelWindow::Reveal() {
    co_await WaitSeconds{_rewardCellAppearanceDelay};
    // The panel and its cell count are read again on each pass, since the routine is suspended
    // between them. Without a panel the loop is skipped, and the button still appears.
    for (std::size_t index = 0; _rewardPanel && index < _rewardPanel->Cells().size(); ++index) {
        if (index > 0) co_await WaitSeconds{_betweenRewardCellAppearanceDelay};
        Helper::SafeSetActive(_rewardPanel->Cells()[index].Get(), true);
    }
    co_await WaitSeconds{_afterRewardCellsAppearanceDelay};
    Helper::SafeSetActive(_exitButton.Get(), true);
}

void NewLevelWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("RewardCellAppearanceDelay", _rewardCellAppearanceDelay);
    field("BetweenRewardCellAppearanceDelay", _betweenRewardCellAppearanceDelay);
    field("AfterRewardCellsAppearanceDelay", _afterRewardCellsAppearanceDelay);
    field("LevelNumberText", _levelNumberText);
    field("RewardPanel", _rewardPanel);
    field("ExitButton", _exitButton);
}

} // namespace Furrow
