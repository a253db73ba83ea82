#pragma once

#include <memory>
#include <string>

#include "Common/Rewards/RewardData.h"
#include "Common/Tweens/TweenData.h"
#include "Common/UI/UIComponent.h"

namespace Furrow {

namespace Animation {
class Animator;
}
namespace Ui {
class Button;
class Label;
} // namespace Ui
class AssetProvider;
class RewardHintService;
class RewardViewService;
class RewardsConfig;
class UIMainService;

/// A popup in which a chest opens on one reward. It cannot be closed until its tween has played.
class ChestRewardWindow final : public UIComponent {
public:
    bool IsPopup() const override { return true; }

    void Init(const RewardsConfig& config, RewardHintService& hints);
    void SetContent(const RewardViewData& view);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    Ref<Ui::Label> _rewardTitle;
    Ref<Node> _rewardCellDummy;
    std::string _startAnimationTriggerName = "Open";
    Ref<Animation::Animator> _animator;
    Ref<Ui::Button> _closeButton;
    std::unique_ptr<TweenData> _tweenData;
    std::unique_ptr<TweenAnimation> _tweenAnimation;
    const RewardsConfig* _rewardsConfig = nullptr;
    RewardHintService* _rewardHintService = nullptr;
    Subscription _closeClicked;
};

class ChestRewardWindowService {
public:
    ChestRewardWindowService(AssetProvider& assets, UIMainService& windows, RewardViewService& views,
                             RewardHintService& hints)
        : _assets(assets), _windows(windows), _views(views), _hints(hints) {}

    /// Shows the first of the rewards' cells, unless a chest is open already.
    void ShowWindow(const RewardList& rewards);

private:
    AssetProvider& _assets;
    UIMainService& _windows;
    RewardViewService& _views;
    RewardHintService& _hints;
};

} // namespace Furrow
