#pragma once

#include "Common/UI/UIComponent.h"

namespace Furrow {

namespace Ui {
class Button;
class Label;
} // namespace Ui
class LevelsConfig;
class ShowRewardPanel;

/// Announces a level, and shows what it brings one cell after another. It can be closed once they are all there.
class NewLevelWindow final : public UIComponent {
public:
    bool IsPopup() const override { return true; }

    void Init(const LevelsConfig& levelsConfig);
    /// The level that was reached, counted from 0.
    void SetContent(int levelIndex);

    void Fields(FieldVisitor& field) override;

private:
    Routine Reveal();

    float _rewardCellAppearanceDelay = 1;
    float _betweenRewardCellAppearanceDelay = 0.25f;
    float _afterRewardCellsAppearanceDelay = 1;
    Ref<Ui::Label> _levelNumberText;
    Ref<ShowRewardPanel> _rewardPanel;
    Ref<Ui::Button> _exitButton;
    const LevelsConfig* _levelsConfig = nullptr;
    Subscription _exitClick;
};

} // namespace Furrow
