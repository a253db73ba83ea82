/*
 * Runs particle systems on a render stage and checks their bursts, rate and end against game time.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Render/RenderStage.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Animation {
namespace {

TEST(ParticleSystemTest, ABurstStartsWhereTheNodeWasPutWaitsOutAPauseAndTakesItsNodeWithIt) {
    Render::RenderStage stage(R"({"Name": "Puff", "Position": [0, 0, -9],
        "Components": {"ParticleSystem": {"Burst": 7, "Life": 0.5, "StopAction": "Destroy"}}})");
    const Ref<Node> puff = stage["Puff"];
    puff->SetPosition({0, 0, 9});
    stage.Wait(0.1);
    Time::SetScale(0);
    // This wait is longer than the particles' life of 0.5 s, so they would be gone if a pause let
    // them age.
    stage.Wait(1);
    EXPECT_EQ(Render::InstancesIn(stage.Look().Opaque), 7u);
    Time::SetScale(1);
    stage.Wait(0.5);
    EXPECT_FALSE(puff);
}

TEST(ParticleSystemTest, ALoopKeepsItsRateAlsoAfterBeingSwitchedOffAndOnAndLeavesTheGamesDiceAlone) {
    Render::RenderStage stage(
        R"({"Name": "Smoke", "Components": {"ParticleSystem": {"Burst": 0, "Rate": 10, "Life": 2, "Loop": true}}})");
    // A copy of the game's random source: both give the same next number at the end only if the
    // particles drew nothing from the original.
    RandomSource dice = GameRandom();
    auto& smoke = stage.Get<ParticleSystem>("Smoke");
    stage["Smoke"].SetActive(false);
    stage["Smoke"].SetActive(true);
    stage.Wait(1);
    // No particle has reached its life of 2 s yet, so the count is rate times time.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    smoke.Stop();
    stage.Wait(2.1);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(GameRandom().Next(), dice.Next());
}

} // namespace
} // namespace Furrow::Animation
