/*
 * Copies the saved mute flags to the mixer on every tick, so a changed flag is heard without any
 * notification.
 */
#include "Common/Audio/AudioService.h"

#include "Common/Audio/AudioConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Engine/Audio/AudioMixer.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void AudioService::Tick() {
    const GeneralState& general = _gameState.State().GeneralState;
    const Audio::AudioMixer& mixer = *_assets.Settings().AudioConfig->Mixer;
    // 0 dB leaves the level unchanged. The three flags are written independently, so unmuting the
    // master restores the separate music and sound choices.
    mixer.SetFloat(MASTER_KEY, general.AudioOff ? LOWER_LIMIT_MIXER_VOLUME : 0);
    mixer.SetFloat(MUSIC_KEY, general.MusicOff ? LOWER_LIMIT_MIXER_VOLUME : 0);
    mixer.SetFloat(SOUNDS_KEY, general.SoundsOff ? LOWER_LIMIT_MIXER_VOLUME : 0);
}

} // namespace Furrow
