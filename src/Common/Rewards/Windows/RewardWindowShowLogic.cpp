/*
 * Implements three ways of revealing a rewards panel: all at once, in timed stages, or cell by
 * cell. The data classes create the matching logic, and the panel calls `Start` once its cells
 * exist. The staged logic then advances through `DoUpdate`, while the cell-by-cell one runs as a
 * coroutine. All of them work on the panel's shared `Cells` and its exit view.
 */
#include "Common/Rewards/Windows/RewardWindowShowLogic.h"

#include "Common/Rewards/Windows/RewardsWindow.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Common/Tweens/UiTweens.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"

namespace Furrow {
namespace {

// Sets the alpha as well as the active flag, since an active exit whose group is still transparent
// would stay unseen. The canvas group is optional.
void ShowExitAtOnce(UIRewardsPanel& panel) {
    if (Ui::CanvasGroup* group = panel.ExitButtonCanvasGroup()) group->SetAlpha(1);
    panel.SetActiveExitView(true);
}

class InstantRewardShowLogic final : public RewardWindowShowLogic {
public:
    using RewardWindowShowLogic::RewardWindowShowLogic;

    void Start() override {
        for (const Ref<UIRewardCell>& cell : _panel.Cells) {
            cell->SetActiveAppearanceView(false);
            cell->PlayAppearanceAnimation();
        }
        ShowExitAtOnce(_panel);
    }
};

// Moves through `Appearance`, `WaitCanExit` and `CanExit`. With the default times the cells open
// after 1.5 seconds, and the exit begins its half-second fade at least 1 second later.
class MultipleRewardShowLogic final : public RewardWindowShowLogic {
public:
    MultipleRewardShowLogic(const MultipleRewardShowLogicData& data, UIRewardsPanel& panel, ICoroutineRunner& runner)
        : RewardWindowShowLogic(panel, runner), _data(data) {}

    void Start() override {
        for (const Ref<UIRewardCell>& cell : _panel.Cells) {
            cell->SetActiveAppearanceView(true);
            cell->PlayAppearanceAnimation();
        }
        _panel.SetActiveExitView(false);
        Enter(ShowStageType::Appearance);
    }

    // `Enter` resets the time, so any overshoot is dropped: reaching 1.6 with a limit of 1.5
    // starts the next stage at 0, not 0.1. For the same reason the second check cannot pass in the
    // call that opened the cells, unless its wait is zero or less. In `CanExit` neither check
    // matches, so the fade starts once.
    void DoUpdate(float seconds) override {
        _stageTime += seconds;
        if (_stage == ShowStageType::Appearance && _stageTime >= _data.AppearanceStageTime) OpenCells();
        if (_stage == ShowStageType::WaitCanExit && _stageTime >= _data.WaitCanExitStageTime) FadeExitIn();
    }

private:
    enum class ShowStageType { Appearance = 0, WaitCanExit = 1, CanExit = 2 };

    void Enter(ShowStageType stage) {
        _stage = stage;
        _stageTime = 0;
    }

    // Swaps the wrapped look for the real one on all cells together, and grows them from nothing
    // to full size.
    void OpenCells() {
        for (const Ref<UIRewardCell>& cell : _panel.Cells) {
            cell->SetActiveAppearanceView(false);
            Animation::Tweens::Scale(cell->SceneNode(), Vec3(1), _data.AfterAppearanceScaleUpTime)
                .From(Vec3(0))
                .SetEase(_data.AfterAppearanceScaleUpEase);
        }
        Enter(ShowStageType::WaitCanExit);
    }

    // The group fades from 0 to 1; without a group the exit simply appears.
    void FadeExitIn() {
        if (Ui::CanvasGroup* group = _panel.ExitButtonCanvasGroup()) {
            UiTweens::FadeTo(*group, 1, _data.ShowExitButtonTime).From(0.0f);
        }
        _panel.SetActiveExitView(true);
        Enter(ShowStageType::CanExit);
    }

    // Refers to the content data rather than copying it, so that data must outlive this logic.
    const MultipleRewardShowLogicData& _data;
    ShowStageType _stage = ShowStageType::Appearance;
    float _stageTime = 0;
};

class PeriodicallyRewardShowLogic final : public RewardWindowShowLogic {
public:
    PeriodicallyRewardShowLogic(float delay, UIRewardsPanel& panel, ICoroutineRunner& runner)
        : RewardWindowShowLogic(panel, runner), _delay(delay) {}
    // The coroutine reads `_panel` and `_delay` through this object, so it must not resume after
    // the object is gone.
    ~PeriodicallyRewardShowLogic() override { _routine.Stop(); }

    // The wait follows each cell, the last one included, so the product runs up to the moment the
    // exit appears: 4 cells at 0.5 seconds take 2 seconds. It depends on the cells already built,
    // and is 0 without them.
    float AppearanceAnimationDuration() const override { return _delay * static_cast<float>(_panel.Cells.size()); }

    void Start() override {
        // Stops an earlier run, or two routines would walk the same cells.
        _routine.Stop();
        _routine = _runner.StartCoroutine(ShowCells());
    }

private:
    Routine ShowCells() {
        // All cells are hidden before the first is shown, so that none is seen ahead of its turn.
        for (const Ref<UIRewardCell>& cell : _panel.Cells) {
            cell->SetActiveAppearanceView(false);
            cell->SceneNode().SetActive(false);
        }
        // The loop keeps its place in `Cells` across the waits, so the list must not change until
        // the routine ends or is stopped.
        for (const Ref<UIRewardCell>& cell : _panel.Cells) {
            cell->SceneNode().SetActive(true);
            cell->PlayAppearanceAnimation();
            co_await WaitSeconds{_delay};
        }
        ShowExitAtOnce(_panel);
    }

    float _delay;
    RoutineHandle _routine;
};

} // namespace

std::unique_ptr<RewardWindowShowLogic> InstantRewardShowLogicData::CreateLogic(UIRewardsPanel& panel,
                                                                               ICoroutineRunner& runner) const {
    return std::make_unique<InstantRewardShowLogic>(panel, runner);
}

std::unique_ptr<RewardWindowShowLogic> MultipleRewardShowLogicData::CreateLogic(UIRewardsPanel& panel,
                                                                                ICoroutineRunner& runner) const {
    return std::make_unique<MultipleRewardShowLogic>(*this, panel, runner);
}

void MultipleRewardShowLogicData::Fields(FieldVisitor& field) {
    field("AppearanceStageTime", AppearanceStageTime);
    field("AfterAppearanceScaleUpTime", AfterAppearanceScaleUpTime);
    field("AfterAppearanceScaleUpEase", AfterAppearanceScaleUpEase);
    field("WaitCanExitStageTime", WaitCanExitStageTime);
    field("ShowExitButtonTime", ShowExitButtonTime);
}

std::unique_ptr<RewardWindowShowLogic> PeriodicallyRewardShowLogicData::CreateLogic(UIRewardsPanel& panel,
                                                                                    ICoroutineRunner& runner) const {
    // Copies the delay, so this logic keeps no reference to its data.
    return std::make_unique<PeriodicallyRewardShowLogic>(BetweenApearanceCellDelay, panel, runner);
}

void PeriodicallyRewardShowLogicData::Fields(FieldVisitor& field) {
    field("BetweenApearanceCellDelay", BetweenApearanceCellDelay);
}

} // namespace Furrow
