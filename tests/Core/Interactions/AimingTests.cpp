/*
 * Checks how each target search chooses among trigger boxes, and how triggers are made for a
 * holder and removed with it. Each holder is spawned from JSON in camera space, so a case can
 * state places as right, up and ahead of the eye. For the choice, a test runs one search system by
 * hand and then asks InteractTargetService for the candidate. The last two tests count triggers
 * instead, once with a broken box among good ones.
 */
#include <gmock/gmock.h>

#include "Common/Cameras/CameraProvider.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Core/Interactions/InteractTargetService.h"
#include "Core/Interactions/Searching/SearchTargetSystems.h"
#include "Core/Interactions/Triggers/InteractTriggerCollider.h"
#include "Engine/Render/Camera.h"
#include "Infrastructure/Systems/ISystemFactory.h"
#include "Support/EntityTest.h"

namespace Furrow {

namespace {

/// Objects with `ShowInfo` triggers, put in front of the camera of a player who looks at the empty sky.
class Aiming : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        Player.Drag("LookPad", {0, 400}, 0.2);
        Game.Wait(0.5);
    }

    /// A holder with a small box at each of those places, as the camera sees them.
    PackedEntity Holder(const std::string& search, const std::vector<Vec3>& places) {
        std::string boxes;
        for (const Vec3& at : places) {
            // The doubled braces are literal ones for fmt. The search goes in as raw JSON, so it
            // may be an object or the word null, which gives the box no search of its own.
            boxes += fmt::format(R"({}{{"Name": "Box", "Position": [{}, {}, {}], "Layer": "Interact", "Components": {{
                "BoxCollider": {{"Size": 0.2}},
                "InteractTriggerCollider": {{"TriggerType": "ShowInfo", "OverrideSearchLogicData": {}}}}}}})",
                                 boxes.empty() ? "" : ",", at.x, at.y, at.z, search);
        }
        const PackedEntity holder =
            Spawn(R"({"Components": {"InteractTriggerHolderComponent": {}}, "Children": [)" + boxes + "]}");
        const Node& eye = Resolve<CameraProvider>().MainCamera().SceneNode();
        // With the camera's pose on the holder, the places of its children are relative to the
        // eye: (0, 0, 2) is two units straight ahead.
        NodeOf(holder).SetPose(eye.Position(), eye.Rotation());
        return holder;
    }

    /// The place among the holder's boxes of the one that the search picks, or -1.
    template <class Search>
    int Picked(PackedEntity holder) {
        // The frame lets the game set up the new holder before the search runs.
        Game.Frame();
        Resolve<ISystemFactory>().Create<Search>()->Run();
        const auto* candidate = InteractTargetService::FindCandidate(holder, InteractActionType::ShowInfo);
        // The boxes are the holder's only children and keep the order of the list, so the sibling
        // index is also the index into the places.
        const int picked = candidate ? candidate->Trigger.Get<InteractTrigger>().Dummy->SiblingIndex() : -1;
        // The holder has to be gone before the next case, or its boxes would still stand in front
        // of the camera.
        holder.GetOrCreate<Destroy>();
        Game.Frame();
        return picked;
    }

    struct Case {
        const char* Why;
        std::vector<Vec3> Places;
        int Picked;
    };

    // The JSON and the template argument have to match: the boxes carry the search data, and this
    // is the system that is run on it.
    template <class Search>
    void ExpectPicks(const std::string& search, const std::vector<Case>& cases) {
        for (const Case& test : cases) EXPECT_EQ(Picked<Search>(Holder(search, test.Places)), test.Picked) << test.Why;
    }
};

} // namespace

TEST_F(Aiming, TheRangeSearchPrefersWhatIsNearAndAhead) {
    // In the second case the first box is about 1.8 away but some 56 degrees off the view, and
    // loses to one 2 away and dead ahead. At 3.4 a box of size 0.2 starts at 3.3, beyond the range
    // of 3.
    ExpectPicks<RangeSearchTargetLogicSystem>(R"({"Type": "RangeSearchTargetLogicData", "Range": 3})",
                                              {
                                                  {"nearer", {{0, 0, 2.5}, {0, 0, 1}}, 1},
                                                  {"more ahead, though farther", {{1.5, 0, 1}, {0, 0, 2}}, 1},
                                                  {"the first of two equals", {{1, 0, 1}, {1, 0, 1}}, 0},
                                                  {"behind, or too far", {{0, 0, -1}, {0, 0, 3.4}}, -1},
                                              });
}

TEST_F(Aiming, TheRaySearchTakesOnlyWhatItHitsWithinReach) {
    ExpectPicks<RaycastInteractSearchTargetLogicSystem>(
        R"({"Type": "RaycastSearchTargetLogicData", "Range": 3})",
        {
            {"the first thing hit", {{0, 0, 2}, {0, 0, 1}, {0.5, 0, 0.5}}, 1},
            {"missed", {{0.5, 0, 1}}, -1},
            {"too far", {{0, 0, 3.4}}, -1},
        });
}

TEST_F(Aiming, TheScreenSearchTakesWhatIsCloseToTheCrosshair) {
    const std::string search =
        R"({"Type": "ScreenSpaceSearchTargetLogicData", "Range": 3, "ScreenRadiusPercentage": 25})";
    // On screen the offset shrinks with depth: 0.5 / 2 = 0.25 loses to 0.3 / 2 = 0.15. In the
    // second case 0.15 / 2.8 is more central than 0.08 / 0.5, but only the latter box, from -0.02
    // to 0.18, covers the crosshair, and a direct hit goes first.
    ExpectPicks<ScreenSpaceInteractSearchTargetLogicSystem>(
        search, {
                    {"more central", {{0.5, 0, 2}, {0, 0.3, 2}}, 1},
                    {"a direct hit", {{0.15, 0, 2.8}, {0.08, 0, 0.5}}, 1},
                    {"outside the circle, behind, or too far", {{0.7, 0, 2}, {0, 0, -2}, {0, 0, 3.4}}, -1},
                });
}

TEST_F(Aiming, ATriggerWithNoWayToBeFoundIsAnErrorThatSparesTheOtherHolders) {
    const int before = CountOf<InteractTrigger>();
    const PackedEntity broken = Holder("null", {{0, 0, 1}, {0, 0, 2}});
    // The plain base type names no kind of search, so no trigger can be made for this last box.
    NodeOf(broken).Children().back()->GetComponent<InteractTriggerCollider>()->OverrideSearchLogicData =
        std::make_unique<InteractionSearchTargetLogicData>();
    Holder("null", {{0, 0, 3}});
    Game.Wait(0.1);
    // Three boxes give two triggers: the good box of the broken holder and the single box of the
    // other.
    EXPECT_EQ(CountOf<InteractTrigger>(), before + 2);
    EXPECT_FALSE(broken.Has<InteractTriggerHolderWasInitTag>());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("no search settings")));
}

TEST_F(Aiming, TriggersAreMadeOnceAndGoWithTheirHolder) {
    const int before = CountOf<InteractTrigger>();
    const PackedEntity holder = Holder("null", {{0, 0, 1}, {0, 0, 2}});
    Game.Wait(0.1);
    EXPECT_EQ(CountOf<InteractTrigger>(), before + 2);
    holder.GetOrCreate<Destroy>();
    Game.Frame();
    EXPECT_EQ(CountOf<InteractTrigger>(), before);
}

} // namespace Furrow
