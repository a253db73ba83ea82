/*
 * Binds the audio settings to their field names and looks up sounds by key.
 */
#include "Common/Audio/AudioConfig.h"

#include "Common/Audio/SoundsFactory.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void AudioSettings::Fields(FieldVisitor& field) {
    field("Volume", Volume);
    field("SpatialBlend", SpatialBlend);
}

void SoundData::Fields(FieldVisitor& field) {
    field("Clip", Clip);
    field("Settings", Settings);
}

void CustomSoundData::Fields(FieldVisitor& field) {
    field("DataType", DataType);
    field("Data", Data);
}

const SoundData* AudioConfig::GetSoundData(const SoundDataType& type) const {
    const auto found = SoundDataByTypeIds.find(type.Value());
    // An empty key gives null even if the map has an entry under it. The pointer leads into the
    // map, so it is valid only while that entry exists.
    return type.Value().empty() || found == SoundDataByTypeIds.end() ? nullptr : &found->second;
}

void AudioConfig::Fields(FieldVisitor& field) {
    field("Mixer", Mixer);
    field("SoundGroup", SoundGroup);
    field("SoundPrefab", SoundPrefab);
    field("SoundDataByTypeIds", SoundDataByTypeIds);
    // SoundGroup is left out of the check and may be null; AudioService dereferences Mixer without
    // testing it.
    field.Require(Mixer && SoundPrefab, "Mixer and SoundPrefab must be set");
}

} // namespace Furrow
