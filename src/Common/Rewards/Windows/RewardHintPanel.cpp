/*
 * Opens a popup bubble with a reward's title and description at a given screen position. A tap
 * goes to `RewardHintService`, which drops hints without text, then to the panel service, which
 * gets the window, and on to the panel, which places and fills its bubble.
 */
#include "Common/Rewards/Windows/RewardHintPanel.h"

#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void UIRewardHint::SetContent(const RewardHintData& hint) {
    _titleText->SetText(hint.Title);
    // With no colour in the hint, the label's colour is left alone.
    if (hint.TitleColor) _titleText->SetColor(*hint.TitleColor);
    _descriptionText->SetText(hint.Description);
}

void UIRewardHint::Fields(FieldVisitor& field) {
    field("TitleText", _titleText);
    field("DescriptionText", _descriptionText);
    field.Require(_titleText && _descriptionText, "TitleText and DescriptionText must be set");
}

void RewardHintPanel::Awake() {
    _closeClicked = Helper::SafeOnClickAddListener(_closeButton, [this] { Hide(); });
}

void RewardHintPanel::SetContent(const RewardHintData& hint, Vec3 screenPosition) {
    _hintCell->SceneNode().SetPosition(screenPosition);
    _hintCell->SetContent(hint);
}

void RewardHintPanel::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("HintCell", _hintCell);
    field("CloseButton", _closeButton);
    field.Require(_hintCell && _closeButton, "HintCell and CloseButton must be set");
}

// A null hint returns before any window is asked for. The panel is filled before it is shown, so
// it does not appear with earlier text.
void RewardHintPanelService::Show(const RewardHintData* hint, Vec3 screenPosition) {
    RewardHintPanel* panel = hint ? _windows.Get<RewardHintPanel>() : nullptr;
    if (!panel) return;
    panel->SetContent(*hint, screenPosition);
    panel->Show();
}

void RewardHintService::ShowHint(const RewardViewData& view, Vec3 screenPosition) {
    const RewardHintData& hint = view.HintData;
    // Either text is enough to open the panel; a title colour alone is not. The hint's address is
    // used just for the length of this call.
    if (!hint.Title.empty() || !hint.Description.empty()) _panel.Show(&hint, screenPosition);
}

} // namespace Furrow
