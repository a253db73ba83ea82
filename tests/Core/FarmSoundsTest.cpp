#include <algorithm>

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

TEST_F(FarmSoundsTest, EverySoundIsAudibleAndLeavesRoomForAnother) {
    const auto clips = GameContent().LoadAll<Audio::AudioClip>("Sounds");
    ASSERT_FALSE(clips.empty());
    for (const Audio::AudioClip* clip : clips) {
        int peak = 0;
        for (const int sample : clip->Samples()) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 3000) << clip->Path();
        EXPECT_LT(peak, 20000) << clip->Path();
    }
}

} // namespace
} // namespace Furrow
