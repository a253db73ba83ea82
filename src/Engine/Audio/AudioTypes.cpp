/*
 * Registers the audio assets and components together, so that one call makes them known to a
 * `TypeRegistry`.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow::Audio {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioMixer, AudioMixerGroup, AudioSource, AudioListener>();
}

} // namespace Furrow::Audio
