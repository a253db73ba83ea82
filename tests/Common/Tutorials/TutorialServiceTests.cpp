/*
 * Plays tutorial sequences against the running game and checks the order in which their steps are
 * started, updated, stopped and cleared. Steps and finish callbacks append to one shared string,
 * so a frame can be read as text, for example ">a.a<a>b". A test queues its sequences, changes the
 * flags on the steps and then runs single frames, as the flags are read while a frame runs. The
 * last test leaves sequences out and checks the shade and the highlight on a screen.
 */
#include "Common/Conditions/Conditions.h"
#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Tutorials/TutorialService.h"
#include "Common/Tutorials/TutorialView.h"
#include "Engine/Ui/Canvas.h"
#include "Support/DeviceTest.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

/// A step whose answers the test sets, and which notes what is done to it.
struct ScriptedStepData final : TutorialStepData {
    ScriptedStepData(std::string& calls, char name) : Calls(calls), Name(name) {}

    struct Step final : TutorialStep {
        explicit Step(const ScriptedStepData& data) : Data(data) {}
        bool IsAvailable() const override { return Data.Available; }
        bool IsCompleted() const override { return Data.Completed; }
        void Start() override { Data.Calls += {'>', Data.Name}; }
        void Stop() override { Data.Calls += {'<', Data.Name}; }
        void DoUpdate(float) override { Data.Calls += {'.', Data.Name}; }
        void Clear() override { Data.Calls += {'x', Data.Name}; }

        // A reference and not a copy, so a flag that the test changes between two frames is seen
        // by a step already created. The data must outlive the step.
        const ScriptedStepData& Data;
    };

    std::unique_ptr<TutorialStep> CreateLogic(Di::Container&) const override { return std::make_unique<Step>(*this); }

    std::string& Calls;
    char Name;
    bool Available = true;
    bool Completed = false;
};

class TutorialEngine : public DeviceTest {
protected:
    void SetUp() override {
        StartOnDevice();
        ClearOpeningTutorials();
    }
    // Time has to pass before the stop, so that tutorials which begin in the first moments of a
    // game are stopped too. It is needed after each restart as well as in SetUp.
    void ClearOpeningTutorials() {
        Game.Wait(0.1);
        Resolve<TutorialService>().ForceStopTutorials();
    }
    // Each step is allocated on its own, so references returned earlier stay valid when Steps
    // grows.
    ScriptedStepData& AddStep(TutorialSequenceData& sequence, char name) {
        return static_cast<ScriptedStepData&>(*sequence.Steps.emplace_back(new ScriptedStepData(_calls, name)));
    }
    void Queue(const char* name, const TutorialSequenceData& sequence) {
        Resolve<TutorialService>().StartTutorial(name, sequence, [this] { _calls += '!'; });
    }
    std::string CallsInNextFrame() {
        _calls.clear();
        Game.Frame();
        return _calls;
    }

    TutorialSequenceData First;
    TutorialSequenceData Second;

private:
    std::string _calls;
};

TEST_F(TutorialEngine, WaitsForAStepThatIsNotAvailableAndGoesBackFromOne) {
    auto& a = AddStep(First, 'a');
    auto& b = AddStep(First, 'b');
    auto& c = AddStep(First, 'c');
    Queue("First", First);
    a.Completed = b.Completed = true;
    c.Available = false;
    // A completed step hands over within the frame: a starts, updates and stops, and b starts but
    // gets its first update in the next frame.
    EXPECT_EQ(CallsInNextFrame(), ">a.a<a>b");
    // b is completed but c cannot be entered, so b is stopped and started again instead of leaving
    // the sequence without a running step.
    EXPECT_EQ(CallsInNextFrame(), ".b<b>b");
    c.Available = true;
    EXPECT_EQ(CallsInNextFrame(), ".b<b>c");
    c.Available = false;
    // A running step that becomes unavailable is stopped without an update, and the sequence
    // returns to b.
    EXPECT_EQ(CallsInNextFrame(), "<c>b");
    c.Available = true;
    EXPECT_EQ(CallsInNextFrame(), ".b<b>c");
    a.Available = b.Available = c.Available = false;
    // With no step available the search back ends at the first one, which runs although it is
    // unavailable too.
    EXPECT_EQ(CallsInNextFrame(), "<c>a");
    EXPECT_EQ(CallsInNextFrame(), ".a<a>a");
}

TEST_F(TutorialEngine, RunsSequencesInTurnAndEndsOneEarlyOnItsCondition) {
    AddStep(First, 'a').Completed = true;
    AddStep(Second, 'b');
    // A condition without parts counts as met, so this sequence ends although b is never
    // completed.
    Second.ForceCompleteCondition = std::make_unique<Condition_And>();
    Queue("First", First);
    Queue("Second", Second);
    // The callback comes after the last stop and before the steps are cleared. The second sequence
    // waits for the next frame.
    EXPECT_EQ(CallsInNextFrame(), ">a.a<a!xa");
    EXPECT_EQ(CallsInNextFrame(), ">b<b!xb");
    EXPECT_FALSE(Resolve<TutorialService>().HasTutorial());
}

TEST_F(TutorialEngine, ReportsAStartOnceForEachSavedGame) {
    for (int run = 0; run < 2; ++run) {
        // First has no steps here, so the sequence finishes in its first frame.
        Queue("Empty", First);
        EXPECT_EQ(CallsInNextFrame(), "!");
        Game.Restart();
        ClearOpeningTutorials();
    }
    // Both runs start the same tutorials, yet each is counted once, which shows that the restart
    // keeps what was already reported.
    EXPECT_EQ(Reported("Tutor_Step taken").size(), 2u) << "This one, and the first of the opening tutorials";
    EXPECT_EQ(Reported("Tutor_Step completed").size(), 2u);
}

using TutorialHighlight = ScreenTest;

TEST_F(TutorialHighlight, LiftsItsControlOverTheBlackout) {
    Add(R"({"Components": {"InjectionInstaller": {}, "Canvas": {}, "TutorialView": {"Canvas": ".", "Highlights": ["Glow"]}},
            "Children": [{"Name": "Glow"}]})");
    for (const bool active : {true, false}) {
        Resolve<TutorialCanvasBlackoutService>().SetActiveBlackout(active);
        On<TutorialView>("Added").SetActiveTutorial(active);
        Game.Frame();
        EXPECT_EQ(Playtest::IsVisible("TutorialBlackout/Shade"), active);
        EXPECT_EQ(Playtest::IsVisible("Added/Glow"), active);
        EXPECT_EQ(On<Ui::Canvas>("Added").OverrideSorting(), active);
        // The order is 2 in both rounds; what lifts the control is the override being switched on.
        EXPECT_EQ(On<Ui::Canvas>("Added").SortingOrder(), 2);
    }
}

} // namespace
} // namespace Furrow
