/*
 * Checks sounds without listening to them: the samples made from a clip's recipe, and the gain,
 * pan and number of the voices on the current SoundStage. Clips and mixer groups come from JSON,
 * and one source plays them. Changes to a mixer or a position are read after the next frame of the
 * runtime.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Audio/SoundStage.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Audio {
namespace {

class AudioTest : public testing::Test {
protected:
    static TypeRegistry Types() {
        TypeRegistry types;
        RegisterAudioTypes(types);
        return types;
    }
    // The span is a view of the stage's own voices, so the tests ask for it anew after each
    // change.
    static std::span<const Voice> Voices() { return SoundStage::Current().Voices(); }

    Resources _resources{
        Types(),
        {{"Beep", R"({"Type": "AudioClip", "Tones": [{"Pitch": 400, "Start": 0.25, "Length": 0.25}]})"},
         {"Master", R"({"Type": "AudioMixerGroup", "VolumeParameter": "All"})"},
         {"Effects", R"({"Type": "AudioMixerGroup", "Parent": "Master", "VolumeParameter": "Effects"})"},
         {"Mixer", R"({"Type": "AudioMixer", "Groups": ["Master", "Effects"]})"}}};
    Runtime _runtime;
    const AudioClip& _beep = *_resources.Load<AudioClip>("Beep");
    AudioSource& _source = Node::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ARecipeGivesItsPitchAtItsTimeAndEndsInSilence) {
    const auto samples = _beep.Samples();
    // The tone starts at 0.25 s and lasts 0.25 s, so the clip is half a second long.
    ASSERT_EQ(samples.size(), AudioClip::SampleRate / 2u);
    int rises = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) rises += samples[index - 1] <= 0 && samples[index] > 0;
    // Each upward crossing of zero is one period: 400 a second for 0.25 s makes 100.
    EXPECT_NEAR(rises, 100, 6);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.begin() + 11000), 0);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 16000, 800);
    EXPECT_EQ(samples.back(), 0);
}

TEST_F(AudioTest, VolumesMultiplyDownTheGroupsAndReachSoundsAlreadyPlaying) {
    const AudioMixer& mixer = *_resources.Load<AudioMixer>("Mixer");
    _source.OutputGroup = _resources.Load<AudioMixerGroup>("Effects");
    _source.Volume = 0.5f;
    mixer.SetFloat("Effects", -20);
    _source.PlayOneShot(_beep);
    // -20 decibels is a factor of 0.1, times the source's own 0.5.
    EXPECT_FLOAT_EQ(Voices()[0].Gain, 0.05f);
    // Effects has Master as its parent, so silencing "All" has to reach a voice that plays through
    // Effects.
    mixer.SetFloat("All", AudioMixer::Silence);
    _runtime.RunFrame(0.01);
    EXPECT_EQ(Voices()[0].Gain, 0);
    EXPECT_FALSE(mixer.SetFloat("Other", 0));
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Node& ear = Node::Create("Ear");
    ear.AddComponent<AudioListener>();
    ear.SetRotation(Math::FromEuler({0, 90, 0}));
    _source.SpatialBlend = 1;
    // The source was enabled before it had a clip, so it is switched off and on again to make it
    // play.
    _source.SetEnabled(false);
    _source.Clip = &_beep;
    _source.SetEnabled(true);
    ASSERT_EQ(Voices().size(), 1u) << "a source plays its own clip when it is enabled";
    // The listener is turned 90 degrees to the right and faces along x, so a source on the z axis
    // is wholly to its left.
    _source.SceneNode().SetPosition({0, 0, 12});
    _runtime.RunFrame(0.01);
    EXPECT_NEAR(Voices()[0].Pan, -1, 1e-5);
    EXPECT_FLOAT_EQ(Voices()[0].Gain, 0.25f);
}

TEST_F(AudioTest, DisablingASourceCutsItsSoundsButLetsAFinishedOneRingOut) {
    _source.PlayOneShot(_beep);
    // As long as the clip, so the first sound is over when the second starts. Disabling cuts the
    // second, and the voice left is the first, with Id 1.
    _runtime.RunFrame(0.5);
    _source.PlayOneShot(_beep);
    _source.SetEnabled(false);
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].Id, 1u);
    _runtime.RunFrame(0.5);
    EXPECT_TRUE(Voices().empty());
}

} // namespace
} // namespace Furrow::Audio
