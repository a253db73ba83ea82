/*
 * Runs the engine frame by frame and checks the order of callbacks, the effect of activity and
 * destruction, transforms, routines and lost focus. Recorder components, phase listeners and
 * routines add words to one shared string. Frame runs a single frame and takes that string away,
 * so an expectation covers what has happened since the last take. Calls made outside a frame, such
 * as those of AddComponent, also end up in the next take unless TakeCalls removes them first.
 */
#include <gmock/gmock.h>

#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

std::string calls;

class Recorder final : public Component {
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void Update() override { calls += "update "; }
    void LateUpdate() override { calls += "late "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy "; }
};

class Idle final : public Component {};

// Fails in each update by following an empty reference, which shows whether other components still
// get theirs.
class Faulty final : public Component {
    void Update() override { Ref<Node>()->Destroy(); }
};

// Moves its node's first child to the top level while the node is being destroyed, so the node
// must have a child by then.
class Rescuer final : public Component {
    void OnDestroy() override { SceneNode().Child(0).SetParent(nullptr); }
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { calls.clear(); }

    // Reading also empties the string, so nothing is seen twice.
    static std::string TakeCalls() { return std::exchange(calls, ""); }
    std::string Frame(double seconds = 0.01) {
        Engine.RunFrame(seconds);
        return TakeCalls();
    }

    Log::Capture Logged;
    Runtime Engine;
    Node& Top = Node::Create("Top");
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
    Subscriptions subscriptions;
    for (const auto& phase : {std::pair(Phase::Input, "input "), std::pair(Phase::FixedTick, "fixed "),
                              std::pair(Phase::Physics, "physics "), std::pair(Phase::Tick, "tick "),
                              std::pair(Phase::Tweens, "tweens "), std::pair(Phase::Layout, "layout ")}) {
        subscriptions += Engine.On(phase.first).Connect([phase] { calls += phase.second; });
    }
    Top.AddComponent<Recorder>();
    EXPECT_EQ(TakeCalls(), "awake enable ");
    Top.Destroy();
    // Top was destroyed before the frame, yet it still starts and updates: destruction is carried
    // out after the late updates and before the layout. The 0.021 seconds are long enough for one
    // fixed step.
    EXPECT_EQ(Frame(0.021), "input fixed physics start tick update tweens late disable destroy layout ");
}

TEST_F(SceneTest, FixedStepsFollowGameTimeUpToALimit) {
    const Subscription counting = Engine.On(Phase::FixedTick).Connect([] {
        EXPECT_EQ(Time::DeltaTime(), Time::FixedDeltaTime);
        calls += '.';
    });
    // One dot stands for one step, and 60 seconds are cut off at 16 steps. The next frame, at
    // scale zero, runs none, so the time cut off isn't made up later.
    EXPECT_EQ(Frame(60).size(), 16u);
    Time::SetScale(0);
    EXPECT_EQ(Frame(1), "");
    EXPECT_EQ(Time::UnscaledDeltaTime(), 1);
    Time::SetScale(1);
    Engine.SetPaused(true);
    EXPECT_EQ(Frame(1), "");
}

TEST_F(SceneTest, ComponentsFollowTheActivityOfTheTree) {
    Top.SetActive(false);
    Node& child = Node::Create("Child", &Top);
    auto& recorder = child.AddComponent<Recorder>();
    // A component under an inactive parent isn't even woken. Awake comes once the child has left
    // that parent.
    EXPECT_EQ(Frame(), "");
    child.SetParent(nullptr);
    EXPECT_EQ(Frame(), "awake enable start update late ");
    recorder.SetEnabled(false);
    EXPECT_EQ(Frame(), "disable ");
    for (const bool enabled : {true, false, true}) recorder.SetEnabled(enabled);
    // Each switch is reported, even when several fall between two frames, but Start doesn't come a
    // second time.
    EXPECT_EQ(Frame(), "enable disable enable update late ");
}

TEST_F(SceneTest, ReferencesEmptyAtTheEndOfTheFrameAndFailuresStayLocal) {
    Top.AddComponent<Faulty>();
    const Ref<Node> child = Node::Create("Child", &Top);
    const Ref<Recorder> first = Top.AddComponent<Recorder>();
    first->Destroy();
    // A destroyed component is no longer found at once, while references to it hold until the end
    // of the frame.
    EXPECT_EQ(Top.GetComponent<Recorder>(), nullptr);
    const Ref<Recorder> second = Top.AddComponent<Recorder>();
    child->Destroy();
    EXPECT_TRUE(child && first);

    // Both recorders update, the destroyed one included, although Faulty was added before them and
    // throws in the same frame. Then the destroyed one alone is disabled and destroyed.
    EXPECT_THAT(Frame(), testing::EndsWith("update update late late disable destroy "));
    EXPECT_FALSE(child || first);
    EXPECT_EQ(Top.GetComponent<Recorder>(), second.Get());
    EXPECT_THAT(Logged.Errors, ElementsAre("An empty reference was followed"));
}

TEST_F(SceneTest, AChildThatIsTakenOutOfADyingTreeLivesOn) {
    Top.AddComponent<Rescuer>();
    Node::Create("Child", &Top).AddComponent<Recorder>();
    Top.Destroy();
    // The child is disabled along with the dying tree. Rescuer then takes it out, and it is
    // enabled again without ever being destroyed.
    EXPECT_EQ(Frame(), "awake enable start update late disable enable ");
    EXPECT_EQ(Frame(), "update late ");
}

TEST_F(SceneTest, TransformsComposeAndSurviveANewParent) {
    Node& child = Node::Create("Child", &Top);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    // The rotation is deliberately not of unit length, and the results below hold only if it is
    // normalised. The child's offset (0, 0, 1) is doubled by the scale and turned to (2, 0, 0),
    // which with Top at 5 gives 7.
    Top.SetPose({5, 0, 0}, Math::AngleAxis(90, Axis::Up) * 3.0f);
    Top.SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(child.Position(), Vec3(7, 0, 0)), 1e-5f);

    // Leaving the parent keeps the pose in the world, so the local values take over what the
    // parent contributed.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(7, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), Axis::Right), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    // A node can't be put under its own descendant, as that would close a loop.
    EXPECT_THROW(child.SetParent(&Node::Create("Grandchild", &child)), std::logic_error);
}

Routine Pause(bool fail) {
    calls += "inner ";
    co_await WaitSeconds{0.02};
    if (fail) throw std::runtime_error("broken");
}

Routine Steps(bool fail) {
    calls += "begin ";
    // The inner routine starts at once, and a failure in it passes through this line, so "waited"
    // is then not added.
    co_await Pause(fail);
    calls += "waited ";
    co_await WaitRealSeconds{0.01};
    calls += "end ";
}

TEST_F(SceneTest, RoutinesStartAtOnceNestAndKeepTheirKindOfTime) {
    const RoutineHandle routine = Top.AddComponent<Idle>().StartRoutine(Steps(false));
    EXPECT_EQ(TakeCalls(), "begin inner ");
    // WaitSeconds counts game time: five real seconds at scale zero don't bring it forward. Two
    // frames of 0.01 then complete its 0.02.
    Time::SetScale(0);
    EXPECT_EQ(Frame(5), "");
    Time::SetScale(1);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "waited ");
    // WaitRealSeconds goes on while game time stands still.
    Time::SetScale(0);
    EXPECT_EQ(Frame(), "end ");
    EXPECT_FALSE(routine.IsRunning());
}

// The reference is taken by value, so the routine keeps its own copy while it is suspended.
Routine DestroyHost(Ref<Node> host) {
    host->Destroy();
    for (;;) {
        co_await NextFrame{};
        calls += "alive ";
    }
}

TEST_F(SceneTest, RoutinesEndWithTheirHostOrAFailure) {
    auto& host = Top.AddComponent<Idle>();
    host.StartRoutine(Steps(false));
    // Deactivating the host ends its first routine for good, and activating it again doesn't bring
    // the routine back. The second is stopped by its handle, and the third fails after its pause.
    Top.SetActive(false);
    Top.SetActive(true);
    host.StartRoutine(Steps(false)).Stop();
    host.StartRoutine(Steps(true));
    Node& doomed = Node::Create("Doomed");
    doomed.AddComponent<Idle>().StartRoutine(DestroyHost(doomed));
    TakeCalls();

    // A full second is enough for all the waits, so a routine that had survived would add
    // "waited". The doomed host lives until the end of this frame, which lets its routine run once
    // more.
    EXPECT_EQ(Frame(1), "alive ");
    EXPECT_EQ(Frame(1), "");
    EXPECT_THAT(Logged.Errors, ElementsAre("broken"));
}

TEST_F(SceneTest, LosingFocusLetsGoOfFingersAndKeys) {
    std::vector<PointerPhase> phases;
    const Subscription listening = Engine.Input.OnPointer.Connect([&](auto& event) { phases.push_back(event.Phase); });
    Engine.Input.Post(PointerEvent{1, PointerPhase::Down, {}});
    Engine.Input.Post(KeyEvent{Key::W, true});
    Frame();
    EXPECT_TRUE(Engine.Input.IsHeld(Key::W));

    Engine.SetFocused(false);
    Engine.Input.Post(PointerEvent{1, PointerPhase::Up, {}});
    Frame();
    EXPECT_FALSE(Engine.Input.IsHeld(Key::W));
    // Losing focus cancels the finger, and the Up that is posted afterwards no longer reaches the
    // listener.
    EXPECT_THAT(phases, ElementsAre(PointerPhase::Down, PointerPhase::Cancel));
}

} // namespace
} // namespace Furrow
