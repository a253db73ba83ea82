/*
 * Moves, scales and turns a node with tweens and checks where it stands after a known time, then
 * samples the easing functions and curves on their own. The fixture's Slide makes linear moves
 * along x, so an expected position is a plain share of the way. Tweens advance when the runtime
 * runs a frame, and _completions counts the completion callbacks.
 */
#include "Engine/Animation/Tween.h"

#include <gtest/gtest.h>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Animation {
namespace {

class TweenTest : public testing::Test {
protected:
    /// In frames of a length that adds up exactly.
    void Wait(double seconds) {
        // An eighth of a second is exact in binary, so sums have no rounding error. A wait that is
        // no multiple of it runs on to the next whole frame.
        for (int frame = 0; frame < seconds * 8; ++frame) _runtime.RunFrame(0.125);
    }
    Tween Slide(float x, float seconds) { return Tweens::MoveLocal(*_node, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return _node->LocalPosition().x; }

    Runtime _runtime;
    Ref<Node> _node = Node::Create("Node");
    int _completions = 0;
};

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndCompletesOnce) {
    const Tween tween = Slide(10, 1).SetDelay(0.5f).OnComplete([this] { ++_completions; });
    Wait(0.25);
    _node->SetLocalPosition({2, 0, 0});
    Wait(0.75);
    // Half a second into the move, which starts at the 2 found after the delay: 2 + 8 / 2 = 6. A
    // start read at creation would give 5.
    EXPECT_FLOAT_EQ(X(), 6);
    Wait(2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, StartValuesShowAtOnce) {
    // From places the node at once, in spite of the delay, and Kill leaves it there.
    Slide(10, 1).From(Vec3(4, 0, 0)).SetDelay(1).Kill();
    EXPECT_EQ(X(), 4);
    // Backwards jumps to the target, 8, and runs back to where the node stood, 4.
    Slide(8, 1).Backwards();
    EXPECT_EQ(X(), 8);
    Wait(1);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsOwnerGoes) {
    Tween killed = Slide(10, 1).OnComplete([this] { ++_completions; });
    Wait(0.5);
    killed.Kill();
    Wait(1);
    EXPECT_FLOAT_EQ(X(), 5);

    // The sequence is given no node of its own; it ends because the step within it belongs to the
    // one destroyed.
    const Tween orphan = Tweens::Sequence().Append(Slide(0, 1)).OnComplete([this] { ++_completions; });
    _node->Destroy();
    Wait(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayThroughAPause) {
    Time::SetScale(0);
    Slide(10, 1);
    Tweens::Scale(*_node, Vec3(2), 1).SetUnscaled();
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_node->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, SequencesAppendJoinNestAndLoop) {
    float alpha = 1;
    const Tween fade = Tweens::Value(
        *_node, [&] { return alpha; }, [&](float value) { alpha = value; }, 0.0f, 2);
    // The joined fade makes this part 2 s long, though its move takes 1 s. The move is built while
    // x is 0 but has to start from the 8 it finds when its turn comes.
    const Tween together = Tweens::Sequence().Append(Slide(0, 1)).Join(Tween(fade).SetEase(Ease::Linear));
    Tweens::Sequence().Append(Slide(8, 1)).Append(together).SetLooping().OnComplete([this] { ++_completions; });
    // After 1.5 s the second part is 0.5 s old: x is halfway from 8 to 0, and alpha has lost a
    // quarter. One loop lasts 3 s, so the next wait ends 0.25 s into the second.
    Wait(1.5);
    EXPECT_NEAR(X(), 4, 1e-4);
    EXPECT_NEAR(alpha, 0.75, 1e-4);
    Wait(1.75);
    EXPECT_NEAR(X(), 2, 1e-4) << "a quarter of a second into the second loop";
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, ALongFrameCompletesEveryStepAndACallbackMayStartMore) {
    const Tween first = Slide(1, 0.1f).OnComplete([this] { ++_completions; });
    Tweens::Sequence().Append(first).Append(Slide(2, 0.1f)).OnComplete([this] {
        // Adds many tweens while the running ones are being updated, so whatever holds them must
        // stand growing at that moment. They first show in the next frame, which is why x is still
        // 2 after this one.
        for (int index = 0; index < 50; ++index) Slide(3, 0);
    });
    _runtime.RunFrame(0.3);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(_completions, 1);
    _runtime.RunFrame(0.01);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, RotatesByTheShortestWay) {
    Tweens::RotateLocal(*_node, {0, 300, 0}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // From 0 to 300 the short way is back by 60 degrees, so halfway is -30, which reads as 330.
    EXPECT_NEAR(Math::ToEuler(_node->LocalRotation()).y, 330, 0.01);
}

TEST(EaseTest, EveryKindRunsFromZeroToOneWithoutAJump) {
    // InOutBounce has to stay the last of the kinds, or those after it go untested.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutBounce); ++kind) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(kind), static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, last, 0.02) << "kind " << kind << ", step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST(CurveTest, IsStraightArchedOrLevelAsItsKeysAsk) {
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
    EXPECT_EQ(Curve::Constant(1).Evaluate(0.37f), 1);
    // A straight line would give 0.5 here; 0.75 lies on the arch 4x(1 - x) through the three keys.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {0.5f, 1}, {1, 0}}).Evaluate(0.25f), 0.75f);
    const Curve ledge({{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}});
    // Smoothing must not bulge above the level stretch between the two keys of value 1.
    for (int step = 0; step < 100; ++step) ASSERT_LE(ledge.Evaluate(step * 0.01f), 1.0001f) << step;
}

} // namespace
} // namespace Furrow::Animation
