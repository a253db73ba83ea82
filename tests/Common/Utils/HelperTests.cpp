/*
 * Checks text, list, node and timing helpers by calling them with small inputs and comparing exact
 * results. The node tests build a little tree inside a runtime of their own, and the timing test
 * drives such a runtime by hand, frame by frame, so elapsed time is known exactly.
 */
#include <gmock/gmock.h>

#include "Common/TransformRotator.h"
#include "Common/Utils/EnumValue.h"
#include "Common/Utils/Helper.h"
#include "Common/Utils/ListHelper.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {

using testing::ElementsAre;

TEST(Helpers, WriteTimesAndReadNumbers) {
    // The two largest units are shown: 97,200 seconds are one day and three hours.
    EXPECT_EQ(Helper::FormatTime(27 * 3600), "1d:3h");
    EXPECT_EQ(Helper::FormatTime(2 * 3600 + 5 * 60 + 9), "2h:5m");
    EXPECT_EQ(Helper::FormatTime(59.9), "0m:59s");
    // 125.5 seconds split into 2 minutes, 5 seconds padded to two digits, and 500 milliseconds.
    EXPECT_EQ(Helper::AsTime(125.5, "{0}:{1:00}.{2}"), "2:05.500");
    EXPECT_EQ(Helper::AddColor("hay", {1, 0, 0, 1}), "<color=#FF0000FF>hay</color>");
    EXPECT_EQ(Helper::ToInt("", 7), 7);
    EXPECT_EQ(Helper::ToInt("-12"), -12);
    EXPECT_THROW(Helper::ToInt("12x"), std::invalid_argument);
    EXPECT_TRUE(EnumValue("----").Empty());
    // One leading space is enough to make the value count as filled.
    EXPECT_FALSE(EnumValue(" ----").Empty());
}

TEST(Helpers, WalkAndChangeLists) {
    std::vector list{1, 2, 3};
    EXPECT_EQ(Helper::GetCurrentOrLast(list, 7), 3);
    // NextIndex wraps from the last place to 0, but Next gives null after the last item, and the
    // first item when the given one is not in the list.
    EXPECT_EQ(Helper::NextIndex(list, 2), 0);
    EXPECT_EQ(Helper::Next(list, 3), nullptr);
    EXPECT_EQ(*Helper::Next(list, 9), 1);
    // The 3 is already there and the second 4 repeats the first, so the list becomes 1, 2, 3, 4,
    // 6. Removing the absent 9 does nothing.
    Helper::AddRangeWithoutMatches(list, {3, 4, 4, 6});
    Helper::RemoveRange(list, {1, 9});
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 6));
    EXPECT_THAT(Helper::TakeWhere(
                    list, [](int item) { return item % 2 == 0; }, 2),
                ElementsAre(2, 4));
}

TEST(Helpers, SearchAndRearrangeNodes) {
    const Runtime runtime;
    Node& root = Node::Create("Root");
    for (const char* name : {"A", "B", "C", "D"}) Node::Create(name, &root);
    Node& deep = Node::Create("D", &root.Child(0));

    // The D directly under the root wins over the one inside A, although A comes first among the
    // children.
    EXPECT_EQ(Helper::FindRecursive(root, "D"), &root.Child(3));
    EXPECT_EQ(&Helper::GetSceneNodeByPathIsScene("/Root/A/D"), &deep);
    EXPECT_THROW(Helper::GetSceneNodeByPathIsScene("/Root/A/D", "Tagged"), std::invalid_argument);
    Helper::Reverse(root);
    // After reversing, the order is D, C, B, A, and clearing keeps the first two.
    Helper::Clear(root, 2);
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0).Name() + root.Child(1).Name(), "DC");
}

TEST(Helpers, TurnAndReportProgressOverFrames) {
    Runtime runtime;
    auto& rotator = Node::Create("Vane").AddComponent<TransformRotator>();
    rotator.SetSpeed(120);
    rotator.SetRotation(Math::AngleAxis(90, Axis::Up));
    // A quarter of a second at 120 degrees a second covers 30 of the 90 degrees.
    runtime.RunFrame(0.25);
    EXPECT_NEAR(Math::ToEuler(rotator.SceneNode().Rotation()).y, 30, 0.1);

    std::vector<float> reported;
    rotator.StartRoutine(Helper::TimeCoroutine(0.5f, [&](float share) { reported.push_back(share); }));
    for (int frame = 0; frame < 4; ++frame) runtime.RunFrame(0.25);
    // The routine reports 0 at its start and 1 at its end, then falls silent, though four frames
    // ran. The same frames give the rotator more time than it needs, and it must stop at 90 rather
    // than overshoot.
    EXPECT_THAT(reported, ElementsAre(0, 0.5f, 1));
    EXPECT_FALSE(rotator.IsRotate());
    EXPECT_NEAR(Math::ToEuler(rotator.SceneNode().Rotation()).y, 90, 0.1);
}

} // namespace Furrow
