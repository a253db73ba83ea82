/*
 * Runs short scripted farm jobs and inspects the sound stage for the voices they start, by clip
 * name, gain and output group. One test looks once, right after the action, and another listens at
 * the end of every frame. The last reads the clips' samples directly and needs no running game.
 */
#include <algorithm>
#include <map>
#include <set>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundStage.h"
#include "Engine/Content/Resources.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

using FarmSoundsTest = GameTest;

TEST_F(FarmSoundsTest, AHarvestIsHeardThroughTheMixer) {
    Game.Start();
    Play("walk-to Bed1\nhold Interact 0.7");
    const auto voices = Audio::SoundStage::Current().Voices();
    const auto harvest = std::find_if(voices.begin(), voices.end(),
                                      [](const Audio::Voice& voice) { return voice.Clip->Name() == "harvest"; });
    ASSERT_NE(harvest, voices.end());
    EXPECT_GT(harvest->Gain, 0.5f);
    EXPECT_NE(harvest->Source->OutputGroup, nullptr) << "muting would not reach it";
}

TEST_F(FarmSoundsTest, EachStepFromTheBedToThePurseIsHeard) {
    std::map<std::string, std::set<long long>> heard;
    Game.Start();
    // Voice ids go into a set, so a voice that sounds for many frames counts once. The
    // subscription must stay in scope, since the listener runs during the Play calls below.
    const Subscription ear = Runtime::Current().On(Phase::EndOfFrame).Connect([&] {
        for (const Audio::Voice& voice : Audio::SoundStage::Current().Voices()) {
            if (voice.Gain > 0.2f) heard[std::string(voice.Clip->Name())].insert(static_cast<long long>(voice.Id));
        }
    });
    const auto hears = [&](std::string_view script, const std::string& clip) {
        // Clearing first limits the count to this script. A clip that was never heard gets an
        // empty set from the lookup and counts 0.
        heard.clear();
        Play(script);
        return heard[clip].size();
    };
    EXPECT_EQ(hears("walk-to Bed1\nhold Interact 0.3\nwait 0.4", "swish"), 1u);
    EXPECT_GE(hears("wait 3", "pop"), 1u);
    EXPECT_GE(hears("walk-to Stand1\nhold Interact 0.5\nwait 2", "stock"), 2u);
    Play("wait 10\nwalk-to Stand1/CashBox");
    EXPECT_GE(hears("hold Interact 0.5\nwait 2", "coin"), 2u);
}

TEST_F(FarmSoundsTest, EverySoundIsAudibleAndLeavesRoomForAnother) {
    const auto clips = GameContent().LoadAll<Audio::AudioClip>("Sounds");
    ASSERT_FALSE(clips.empty());
    for (const Audio::AudioClip* clip : clips) {
        // A silent clip leaves the peak at 0 and fails the lower bound.
        int peak = 0;
        for (const int sample : clip->Samples()) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 3000) << clip->Path();
        EXPECT_LT(peak, 20000) << clip->Path();
    }
}

} // namespace
} // namespace Furrow
