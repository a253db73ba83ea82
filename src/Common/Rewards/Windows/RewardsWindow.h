#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Rewards/RewardViewData.h"
#include "Common/Rewards/Windows/RewardWindowShowLogic.h"
#include "Common/UI/UIComponent.h"

namespace Furrow {

namespace Ui {
class Button;
class CanvasGroup;
} // namespace Ui
class RewardHintService;
class RewardsConfig;

/// A row of reward cells and the controls to leave by, which a show logic brings into view.
class UIRewardsPanel final : public Component {
public:
    std::vector<Ref<UIRewardCell>> Cells;

    void Init(std::unique_ptr<RewardWindowShowLogic> logic, const RewardsConfig& config, RewardHintService& hints);
    /// Builds the cells and starts the logic.
    void SetContent(const std::vector<RewardViewData>& views);
    void DoUpdate(float seconds);
    void StopShowLogic() { _showLogic.reset(); }

    float ShowAppearanceAnimationDuration() const { return _showLogic ? _showLogic->AppearanceAnimationDuration() : 0; }
    Ui::CanvasGroup* ExitButtonCanvasGroup() const;
    void SetActiveExitView(bool active);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _cellsHolder;
    Ref<Node> _exitView;
    Ref<Ui::CanvasGroup> _exitButtonCanvasGroup;
    std::unique_ptr<RewardWindowShowLogic> _showLogic;
    const RewardsConfig* _config = nullptr;
    RewardHintService* _rewardHintService = nullptr;
};

/// The popup that lists what the player has just been given.
class RewardsWindow final : public UIComponent {
public:
    bool IsPopup() const override { return true; }
    UIRewardsPanel& RewardsPanel() const { return *_rewardsPanel; }

    void Init(std::unique_ptr<RewardWindowShowLogic> logic, const RewardsConfig& config, RewardHintService& hints,
              std::function<void()> onHide);
    void SetContent(const std::vector<RewardViewData>& views) { _rewardsPanel->SetContent(views); }
    void DoUpdate(float seconds) { _rewardsPanel->DoUpdate(seconds); }

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void Close();

    Ref<UIRewardsPanel> _rewardsPanel;
    Ref<Ui::Button> _closeButton;
    /// The one in the exit view, which does the same.
    Ref<Ui::Button> _exitButton;
    std::function<void()> _onHide;
    Subscriptions _subscriptions;
};

} // namespace Furrow
