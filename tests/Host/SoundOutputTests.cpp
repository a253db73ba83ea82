#include <gmock/gmock.h>

#include <cstdlib>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Runtime.h"
#include "Host/Sound/SoundOutput.h"

namespace Furrow::Host {
namespace {

TEST(SoundOutput, WithNoDeviceSaysSoAndStaysSilent) {
    // OpenAL reads this once a process, and no other test here opens it.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const Log::Capture log;
    Audio::AudioClip clip;
    clip.Tones.emplace_back();
    Runtime runtime;
    SoundOutput output;
    unsetenv("ALSOFT_DRIVERS");

    Node::Create("Bell").AddComponent<Audio::AudioSource>().PlayOneShot(clip);
    runtime.RunFrame(0.01);
    output.Update();
    EXPECT_THAT(log.Infos, testing::ElementsAre(testing::HasSubstr("no sound device")));
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

} // namespace
} // namespace Furrow::Host
