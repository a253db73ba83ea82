#pragma once

#include <memory>

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class ICoroutineRunner;
class UIRewardsPanel;

/// How the cells and the exit controls of a rewards panel come into view. Destroying it stops it.
class RewardWindowShowLogic {
public:
    RewardWindowShowLogic(UIRewardsPanel& panel, ICoroutineRunner& runner) : _panel(panel), _runner(runner) {}
    virtual ~RewardWindowShowLogic() = default;

    virtual float AppearanceAnimationDuration() const { return 0; }
    virtual void Start() = 0;
    virtual void DoUpdate(float /*seconds*/) {}

protected:
    UIRewardsPanel& _panel;
    ICoroutineRunner& _runner;
};

/// A show logic as content describes it. It must outlive the logics that it makes.
class RewardWindowShowLogicData : public ContentObject {
public:
    virtual std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel,
                                                               ICoroutineRunner& runner) const = 0;
};

/// Everything at once.
class InstantRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel, ICoroutineRunner& runner) const override;
};

/// The cells come wrapped, then all pop open, and then the exit fades in.
class MultipleRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    float AppearanceStageTime = 1.5f;
    float AfterAppearanceScaleUpTime = 0.25f;
    Animation::Ease AfterAppearanceScaleUpEase = Animation::Ease::OutBack;
    float WaitCanExitStageTime = 1;
    float ShowExitButtonTime = 0.5f;

    std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel, ICoroutineRunner& runner) const override;
    void Fields(FieldVisitor& field) override;
};

/// One cell after another, and then the exit.
class PeriodicallyRewardShowLogicData final : public RewardWindowShowLogicData {
public:
    float BetweenApearanceCellDelay = 0.5f;

    std::unique_ptr<RewardWindowShowLogic> CreateLogic(UIRewardsPanel& panel, ICoroutineRunner& runner) const override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
