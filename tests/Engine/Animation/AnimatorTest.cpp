/*
 * Plays an Animator on a small puppet built from JSON and checks what it did from a diary of
 * strings. Clip events and state behaviours both write to the one AnimationDiary on the puppet's
 * node, so a single list shows the order in which they came. A test starts a state, runs frames of
 * a chosen length and then takes the notes, which empties the diary for the next step. Poses are
 * checked by the height of the puppet's Arm.
 */
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow::Animation {
namespace {

using Notes = std::vector<std::string>;

class AnimationDiary final : public Component, public IAnimationEventListener {
public:
    void OnAnimationEvent(std::string_view name) override { Entries.emplace_back(name); }

    Notes Entries;
};

/// Notes its state's start, and the first sight of the way out.
class DiaryBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorState&) override {
        _leaving = false;
        animator.SceneNode().GetComponent<AnimationDiary>()->Entries.emplace_back("enter");
    }
    void OnStateUpdate(Animator& animator, const AnimatorState& state) override {
        // The order of these conditions matters: the exchange runs just when a transition leads
        // away from this state, so the fade into it does not use up the flag.
        if (!animator.IsInTransition() || animator.NextState() == &state || std::exchange(_leaving, true)) return;
        animator.SceneNode().GetComponent<AnimationDiary>()->Entries.push_back("to " + animator.NextState()->Name);
    }

    bool _leaving = false;
};

// Starts a state from within the exit of another, so the animator is asked for a new state while
// it is still changing to one.
class ReboundBehaviour final : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorState&) override { animator.Play("Swing"); }
};

TypeRegistry AnimatorTestTypes() {
    TypeRegistry types;
    RegisterAnimationTypes(types);
    types.Add("AnimationDiary", &ContentObject::MakeAny<AnimationDiary>);
    types.Add("DiaryBehaviour", &ContentObject::MakeAny<DiaryBehaviour>);
    types.Add("ReboundBehaviour", &ContentObject::MakeAny<ReboundBehaviour>);
    return types;
}

// ExitTime is a share of the clip: Swing leaves at 0.8 * 0.25 = 0.2 s and has faded into Idle by
// 0.3 s. The Arm's track is added to its rest position, so Raised holds it at 1 + 2 = 3.
constexpr const char* Puppet = R"({
  "Components": {"AnimationDiary": {}, "Animator": {"Controller": {
    "Parameters": [{"Name": "Walk"}],
    "States": [
      {"Name": "Idle"},
      {"Name": "Swing", "Behaviours": [{"Type": "DiaryBehaviour"}],
       "Clip": {"Length": 0.25, "Events": [{"Time": 0, "Name": "start"}, {"Time": 0.1, "Name": "hit"}]},
       "Transitions": [{"To": "Idle", "ExitTime": 0.8, "Duration": 0.1}]},
      {"Name": "Walking", "Clip": {"Length": 0.1, "Loop": true, "Events": [{"Time": 0.05, "Name": "step"}]}},
      {"Name": "Crouch", "Behaviours": [{"Type": "ReboundBehaviour"}]},
      {"Name": "Raised", "Clip": {"Tracks": [{"Node": "Arm", "Position": [[0, [0, 2, 0]]]}]}}
    ],
    "AnyState": [{"To": "Walking", "When": "Walk"}]}}},
  "Children": [{"Name": "Arm", "Position": [0, 1, 0]}]
})";

class AnimatorTest : public testing::Test {
protected:
    void Run(int frames, double seconds) {
        for (int frame = 0; frame < frames; ++frame) _runtime.RunFrame(seconds);
    }
    // Moves the entries out and leaves an empty list, so each expectation sees just what was noted
    // since the last call.
    Notes TakeNotes() { return std::exchange(_puppet.GetComponent<AnimationDiary>()->Entries, {}); }
    float ArmHeight() const { return _puppet.Find("Arm")->LocalPosition().y; }

    // Members are made from the top down and go in reverse: the prefab needs _resources first, and
    // the resources outlive the runtime.
    Resources _resources{AnimatorTestTypes(), {{"Puppet", Puppet}}};
    Runtime _runtime;
    Node& _puppet = Instantiate(_resources.LoadPrefab("Puppet"));
    Animator& _animator = *_puppet.GetComponent<Animator>();
};

TEST_F(AnimatorTest, AStatePlaysOutTheSameWhateverTheFrameRate) {
    // The last length, 0.33 s, outlasts the whole of Swing with its way out, 0.3 s, so one frame
    // has to give the same notes in the same order as many short ones.
    for (const double frame : {0.005, 0.1, 0.33}) {
        _animator.CrossFade("Swing", 0.15f);
        Run(100, frame);
        EXPECT_EQ(TakeNotes(), (Notes{"enter", "start", "hit", "to Idle"})) << frame;
        EXPECT_EQ(_animator.CurrentState()->Name, "Idle");
    }
}

TEST_F(AnimatorTest, AFadeIntoAStateThatIsPlayingOrBeingLeftRestartsIt) {
    _animator.Play("Swing");
    // At 0.22 s Swing has passed its exit at 0.2 s and is fading into Idle, so the next fade goes
    // back to a state that is being left.
    Run(22, 0.01);
    ASSERT_EQ(TakeNotes().back(), "to Idle");
    _animator.CrossFade("Swing", 0.05f);
    // After 0.08 s the new Swing has fired its event at 0 but not yet the one at 0.1.
    Run(8, 0.01);
    EXPECT_EQ(TakeNotes(), (Notes{"enter", "start"}));
    _animator.CrossFade("Swing", 0.5f);
    Run(50, 0.01);
    // A single "hit" shows that the Swing being faded out, stopped at 0.08 s, does not go on to
    // fire its own event at 0.1.
    EXPECT_EQ(TakeNotes(), (Notes{"enter", "start", "hit", "to Idle"}));
}

TEST_F(AnimatorTest, AStateThatABehaviourStartsOnItsWayOutPlaysToItsEnd) {
    _animator.Play("Crouch");
    Run(2, 0.01);
    _animator.CrossFade("Raised", 0.5f);
    // Walking would note a "step" after 0.05 s. None is expected, so the Swing that Crouch's exit
    // starts takes precedence over the state asked for here.
    _animator.Play("Walking");
    Run(50, 0.01);
    EXPECT_EQ(TakeNotes(), (Notes{"enter", "start", "hit", "to Idle"}));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndALoopFiresItsEventEveryTimeRound) {
    _animator.SetTrigger("Walk");
    Run(1, 0.01);
    _animator.SetTrigger("Walk");
    // Each frame spans several rounds of the 0.1 s loop. In 0.62 s the event at 0.05 comes round
    // at 0.05, 0.15 and so on to 0.55, which makes six; 0.65 is not reached.
    Run(2, 0.31);
    EXPECT_EQ(TakeNotes(), Notes(6, "step"));
    EXPECT_EQ(_animator.GetInteger("Walk"), 0);
}

TEST_F(AnimatorTest, FadesFromTheRestPoseWithoutAJumpAndGoesBackToItWhenDisabled) {
    _animator.CrossFade("Raised", 0.5f);
    Run(1, 0.25);
    // Halfway through the fade the Arm is midway between its rest at 1 and Raised at 3.
    EXPECT_FLOAT_EQ(ArmHeight(), 2);
    _animator.CrossFade("Idle", 0.5f);
    Run(1, 0.25);
    // The second fade starts from the pose on show, 2, and not from the full 3, so half of it
    // gives 1.5.
    EXPECT_FLOAT_EQ(ArmHeight(), 1.5f);

    _puppet.SetActive(false);
    EXPECT_EQ(ArmHeight(), 1);
    _puppet.SetActive(true);
    _animator.Play("Raised");
    Run(1, 0.01);
    // Exactly 3 shows that the rest is still 1 after switching off and on; a pose left over from
    // the fade would have shifted it.
    EXPECT_EQ(ArmHeight(), 3);
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
    const Log::Capture log;
    _animator.Play("Dance");
    _animator.SetTrigger("Dance");
    EXPECT_EQ(log.Warnings.size(), 2u);

    const char* broken = R"({"Type": "AnimatorController",
        "States": [{"Name": "A", "Transitions": [{"To": "B", "ExitTime": 1}]}]})";
    // The transition leads to a state "B" that the controller lacks, and this is refused while the
    // Resources are built, before anything is loaded by name.
    EXPECT_THROW(Resources(AnimatorTestTypes(), {{"Broken", broken}}), ContentError);
}

} // namespace
} // namespace Furrow::Animation
