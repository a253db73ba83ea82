/*
 * Finds the group that carries a volume parameter and passes the level on to the current
 * `SoundStage`, so the mixer asset itself stays unchanged.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/SoundStage.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Audio {

void AudioMixerGroup::Fields(FieldVisitor& field) {
    field("Parent", Parent);
    field("VolumeParameter", VolumeParameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) const {
    const AudioMixerGroup* group = FindGroup(parameter);
    if (group) SoundStage::Current().SetDecibels(*group, decibels);
    return group != nullptr;
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view parameter) const {
    for (const AudioMixerGroup* group : Groups) {
        // Entries may be null. When groups share a parameter, the first one listed wins.
        if (group && group->VolumeParameter == parameter) return group;
    }
    return nullptr;
}

void AudioMixer::Fields(FieldVisitor& field) { field("Groups", Groups); }

} // namespace Furrow::Audio
