/*
 * Fills a cell from a reward's view data, passes taps on to the hint handler and triggers the
 * appearance animation. `Update` tries the animation while `_waitAppearanceAnimation` is set. A
 * play clears that flag and sets `_wasAppearanceAnimation`, which `OnEnable` trades for a new
 * wait, so a cell that is hidden and shown again plays again.
 */
#include "Common/Rewards/Windows/UIRewardCell.h"

#include "Common/Utils/Helper.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

UIRewardCell& UIRewardCell::Create(const RewardViewData& view, const Prefab<UIRewardCell>& fallback, Node& parent,
                                   HintHandler onShowHintClicked) {
    UIRewardCell& cell = Instantiate(view.CellPrefab ? view.CellPrefab : fallback, &parent);
    cell.SetContent(view, std::move(onShowHintClicked));
    return cell;
}

void UIRewardCell::Awake() {
    // The members are read at the time of the tap, so the content may be set or replaced after
    // this. `_appearanceViewIsActive` starts out true, so a tap gives no hint until
    // `SetActiveAppearanceView(false)` has been called.
    _hintClicked = Helper::SafeOnClickAddListener(_showHintButton, [this] {
        if (_view && !_appearanceViewIsActive && _onShowHintClicked) _onShowHintClicked(*_view, SceneNode().Position());
    });
}

void UIRewardCell::OnEnable() {
    if (std::exchange(_wasAppearanceAnimation, false)) _waitAppearanceAnimation = true;
}

void UIRewardCell::Update() {
    if (_waitAppearanceAnimation) PlayAppearanceAnimation();
}

void UIRewardCell::SetContent(const RewardViewData& view, HintHandler onShowHintClicked) {
    _view = view;
    _onShowHintClicked = std::move(onShowHintClicked);
    if (_text) _text->SetText(view.Text);
    if (_mainIcon) _mainIcon->SetSprite(view.Sprite);
}

void UIRewardCell::PlayAppearanceAnimation() {
    if (!_animator || _appearanceAnimationTriggerName.empty()) return;
    // The flag stays set on an inactive cell, which makes `Update` try again later.
    _waitAppearanceAnimation = !SceneNode().ActiveInHierarchy();
    if (_waitAppearanceAnimation) return;
    _animator->SetTrigger(_appearanceAnimationTriggerName);
    _wasAppearanceAnimation = true;
}

void UIRewardCell::SetActiveAppearanceView(bool active) {
    _appearanceViewIsActive = active;
    Helper::SafeSetActive(_appearanceView, active);
    Helper::SafeSetActive(_defaultView, !active);
}

void UIRewardCell::Fields(FieldVisitor& field) {
    field("Text", _text);
    field("MainIcon", _mainIcon);
    field("ShowHintButton", _showHintButton);
    field("DefaultView", _defaultView);
    field("AppearanceView", _appearanceView);
    field("AppearanceAnimationTriggerName", _appearanceAnimationTriggerName);
    field("Animator", _animator);
}

} // namespace Furrow
