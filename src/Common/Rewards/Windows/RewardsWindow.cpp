/*
 * Builds a row of reward cells in a popup and lets a replaceable show logic reveal them. The
 * window forwards `Init` and `SetContent` to its panel, which owns the logic and passes updates to
 * it. Closing ends the logic, runs the caller's callback and hides the window.
 */
#include "Common/Rewards/Windows/RewardsWindow.h"

#include "Common/Rewards/RewardsConfig.h"
#include "Common/Rewards/Windows/RewardHintPanel.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow {

// Must precede `SetContent`, which uses all three. Replacing the logic destroys the previous one,
// which stops it.
void UIRewardsPanel::Init(std::unique_ptr<RewardWindowShowLogic> logic, const RewardsConfig& config,
                          RewardHintService& hints) {
    _showLogic = std::move(logic);
    _config = &config;
    _rewardHintService = &hints;
}

// Old nodes and the references to them are cleared together, so `Cells` lists just the new row.
// The logic starts last because it walks `Cells`; an empty list of views still starts it.
void UIRewardsPanel::SetContent(const std::vector<RewardViewData>& views) {
    Helper::Clear(*_cellsHolder);
    Cells.clear();
    const auto showHint = std::bind_front(&RewardHintService::ShowHint, _rewardHintService);
    for (const RewardViewData& view : views) {
        Cells.emplace_back(UIRewardCell::Create(view, _config->DefaultRewardCellPrefab, *_cellsHolder, showHint));
    }
    _showLogic->Start();
}

void UIRewardsPanel::DoUpdate(float seconds) {
    // Null before `Init` and after `StopShowLogic`, when updates may still arrive.
    if (_showLogic) _showLogic->DoUpdate(seconds);
}

Ui::CanvasGroup* UIRewardsPanel::ExitButtonCanvasGroup() const { return _exitButtonCanvasGroup; }

void UIRewardsPanel::SetActiveExitView(bool active) { Helper::SafeSetActive(_exitView, active); }

void UIRewardsPanel::Fields(FieldVisitor& field) {
    field("CellsHolder", _cellsHolder);
    field("ExitView", _exitView);
    field("ExitButtonCanvasGroup", _exitButtonCanvasGroup);
    field.Require(static_cast<bool>(_cellsHolder), "CellsHolder must be set");
}

// Both buttons share `Close`. `Fields` requires the close button but not the exit one.
void RewardsWindow::Awake() {
    _subscriptions += Helper::SafeOnClickAddListener(_closeButton, [this] { Close(); });
    _subscriptions += Helper::SafeOnClickAddListener(_exitButton, [this] { Close(); });
}

void RewardsWindow::Init(std::unique_ptr<RewardWindowShowLogic> logic, const RewardsConfig& config,
                         RewardHintService& hints, std::function<void()> onHide) {
    _rewardsPanel->Init(std::move(logic), config, hints);
    _onHide = std::move(onHide);
}

// The logic is stopped first, so that it no longer touches the cells or the exit. The callback is
// taken out of the member before it runs, so a second `Close`, even one made from inside the
// callback, does not run it again.
void RewardsWindow::Close() {
    _rewardsPanel->StopShowLogic();
    // The window goes even if the callback fails, or it would hold up every reward behind it.
    if (const auto onHide = std::exchange(_onHide, nullptr)) Log::Guard(onHide);
    Hide();
}

void RewardsWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("RewardsPanel", _rewardsPanel);
    field("CloseButton", _closeButton);
    field("ExitButton", _exitButton);
    field.Require(_rewardsPanel && _closeButton, "RewardsPanel and CloseButton must be set");
}

} // namespace Furrow
