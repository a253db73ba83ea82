#pragma once

#include "Common/Rewards/RewardViewData.h"
#include "Common/UI/UIComponent.h"

namespace Furrow {

namespace Ui {
class Button;
class Label;
} // namespace Ui
class UIMainService;

/// The bubble that names and describes a reward.
class UIRewardHint final : public Component {
public:
    void SetContent(const RewardHintData& hint);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _titleText;
    Ref<Ui::Label> _descriptionText;
};

/// The popup that holds one such bubble.
class RewardHintPanel final : public UIComponent {
public:
    bool IsPopup() const override { return true; }
    void SetContent(const RewardHintData& hint, Vec3 screenPosition);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    Ref<UIRewardHint> _hintCell;
    Ref<Ui::Button> _closeButton;
    Subscription _closeClicked;
};

class RewardHintPanelService {
public:
    explicit RewardHintPanelService(UIMainService& windows) : _windows(windows) {}

    /// Does nothing for null.
    void Show(const RewardHintData* hint, Vec3 screenPosition);

private:
    UIMainService& _windows;
};

/// Answers a tap on a reward cell.
class RewardHintService {
public:
    explicit RewardHintService(RewardHintPanelService& panel) : _panel(panel) {}

    /// A reward with nothing to say opens nothing.
    void ShowHint(const RewardViewData& view, Vec3 screenPosition);

private:
    RewardHintPanelService& _panel;
};

} // namespace Furrow
