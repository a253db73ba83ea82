/*
 * Shows a single reward cell as the content of an opening chest. The service turns the rewards
 * into views, takes the first, and then calls `Init`, `SetContent` and `Show` in that order. The
 * window locks its close button while the tween plays, and the tween's callback unlocks it.
 */
#include "Common/Rewards/Windows/ChestRewardWindow.h"

#include "Common/Rewards/RewardViewService.h"
#include "Common/Rewards/RewardsConfig.h"
#include "Common/Rewards/Windows/RewardHintPanel.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ChestRewardWindow::Awake() {
    _closeClicked = Helper::SafeOnClickAddListener(_closeButton, [this] { Hide(); });
}

// Must come before `SetContent`, which dereferences the config and binds the hint service into the
// cell's tap callback. Both are kept as raw pointers, so they must outlive the window's use of
// them.
void ChestRewardWindow::Init(const RewardsConfig& config, RewardHintService& hints) {
    _rewardsConfig = &config;
    _rewardHintService = &hints;
}

void ChestRewardWindow::SetContent(const RewardViewData& view) {
    UIRewardCell& cell =
        UIRewardCell::Create(view, _rewardsConfig->DefaultRewardCellPrefab, Helper::Clear(*_rewardCellDummy),
                             std::bind_front(&RewardHintService::ShowHint, _rewardHintService));
    cell.PlayAppearanceAnimation();
    cell.SetActiveAppearanceView(false);
    _rewardTitle->SetText(view.HintData.Title);
    if (view.HintData.TitleColor) _rewardTitle->SetColor(*view.HintData.TitleColor);

    // Locked before the tween starts, so that the callback's unlock comes last even if the tween
    // finishes at once.
    _closeButton->SetInteractable(false);
    if (_animator && !_startAnimationTriggerName.empty()) _animator->SetTrigger(_startAnimationTriggerName);
    // Held in a member because the animation must live on after this method returns.
    _tweenAnimation = _tweenData->CreateLogic();
    _tweenAnimation->Play([this] { _closeButton->SetInteractable(true); });
}

void ChestRewardWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("RewardTitle", _rewardTitle);
    field("RewardCellDummy", _rewardCellDummy);
    field("StartAnimationTriggerName", _startAnimationTriggerName);
    field("Animator", _animator);
    field("CloseButton", _closeButton);
    field("TweenData", _tweenData);
    // The animator is left out because `SetContent` does without it.
    field.Require(_rewardTitle && _rewardCellDummy && _closeButton && _tweenData,
                  "RewardTitle, RewardCellDummy, CloseButton and TweenData must be set");
}

void ChestRewardWindowService::ShowWindow(const RewardList& rewards) {
    if (_windows.IsOpen<ChestRewardWindow>()) return;
    // Converted before a window is asked for, so rewards with no cells open nothing. If they give
    // three cells, the first is shown and the other two are ignored.
    const std::vector<RewardViewData> views = _views.ConvertRewardToView(rewards);
    ChestRewardWindow* window = views.empty() ? nullptr : _windows.Get<ChestRewardWindow>();
    if (!window) return;
    window->Init(*_assets.Settings().RewardsConfig, _hints);
    window->SetContent(views.front());
    window->Show();
}

} // namespace Furrow
