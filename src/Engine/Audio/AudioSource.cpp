/*
 * Connects sources and listeners to the current `SoundStage` as they are enabled and disabled: a
 * source starts and stops voices there, and a listener enters or leaves the stage's list.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/SoundStage.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Audio {

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (IsActiveAndEnabled()) SoundStage::Current().Play(*this, clip);
}

void AudioSource::Fields(FieldVisitor& field) {
    field("Clip", Clip);
    field("OutputGroup", OutputGroup);
    field("Volume", Volume);
    field("SpatialBlend", SpatialBlend);
    field("MinDistance", MinDistance);
    field.Require(MinDistance > 0, "MinDistance must be above 0");
}

void AudioSource::OnEnable() {
    if (Clip) PlayOneShot(*Clip);
}

void AudioSource::OnDisable() { SoundStage::Current().Stop(*this); }

// Goes to the end of the list, where `SoundStage::Mix` looks for the ear. When it leaves, the one
// before it takes over.
void AudioListener::OnEnable() { SoundStage::Current()._listeners.emplace_back(this); }

void AudioListener::OnDisable() {
    std::erase_if(SoundStage::Current()._listeners, [this](const auto& listener) { return listener.Get() == this; });
}

} // namespace Furrow::Audio
