#include "Common/Ecs/EntityRecords.h"
#include "Core/Characters/SpawnCharacterSystem.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Support/BuildingTest.h"
#include "playtest/EyeClearance.h"

namespace Furrow {
namespace {

using Playtest::EyeClearance;

/// A cell of the garden and one of the market that the farm leaves free, with room for the biggest thing to build.
constexpr Vec2 FreeSpots[] = {{3, -5}, {-5, 11}};

/// Pressed against anything, the player has no part of its model close in front of the eye.
class EyeClearanceTest : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        Give("coin", 1000000);
        Give("gem", 1000);
        // No lesson turns the view while things are built.
        Saved().TutorialState = {true, true, true, true, true, {}};
        Game.Restart();
        _area = Find("SpawnPoint").GetComponent<CharacterSpawnArea>()->Area();
    }

    void ExpectClear(const Render::MeshRenderer& renderer, std::span<const Physics::Collider* const> body) {
        const Playtest::Overhang found = Playtest::FarthestOverhang(renderer, body, _area);
        EXPECT_LE(found.Distance, EyeClearance::MostOverhang)
            << renderer.SceneNode().Path() << " stands out at " << found.Point.x << ", " << found.Point.y << ", "
            << found.Point.z;
    }

    /// On the first free spot where it can be put down; empty when there is none.
    PackedEntity BuildSomewhere(std::string_view id) {
        for (const Vec2& spot : FreeSpots) {
            Playtest::PlayerBody(Game)->SetPosition({spot.x, 0, spot.y - 3});
            Game.Wait(0.2);
            if (const PackedEntity built = Build(id, spot.x, spot.y); built.IsValid()) return built;
        }
        return {};
    }

    Bounds _area;
};

TEST_F(EyeClearanceTest, NothingThePlayerCanReachStandsOutAtTheEyePastWhatStopsTheBody) {
    // On the farm as it comes, where what stands beside a thing may stop the body too, as a wall does behind a fence.
    for (const auto& scene : Runtime::Current().Scenes()) {
        const auto body = Playtest::BodyStoppers(scene->Root());
        for (const Render::MeshRenderer* renderer : scene->Root().GetComponentsInChildren<Render::MeshRenderer>()) {
            // Walkers keep out of the player's way themselves.
            if (renderer->SceneNode().GetComponentInParent<Navigation::PathAgent>()) continue;
            ExpectClear(*renderer, body);
        }
    }
    // Whatever is built stands anywhere, so its own body has to do, in each of its looks.
    for (const BuildingShopItemInfo& item : Resolve<BuildingShopWindowService>().ItemInfos()) {
        const std::string id = item.Config->Id();
        SCOPED_TRACE(id);
        PackedEntity built = BuildSomewhere(id);
        ASSERT_TRUE(built.IsValid()) << "nowhere to build it";
        const Node& root = *Playtest::FindActive(id).front();
        for (const Render::MeshRenderer* renderer :
             root.GetComponentsInChildren<Render::MeshRenderer>(Inactive::Include)) {
            ExpectClear(*renderer, Playtest::BodyStoppers(root, &renderer->SceneNode()));
        }
        // Out of the way of the next.
        built.GetOrCreate<Destroy>();
        Game.Wait(0.1);
    }
}

} // namespace
} // namespace Furrow
