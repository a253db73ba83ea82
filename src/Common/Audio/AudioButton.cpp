/*
 * Carries a click from the mute button to the saved AudioOff flag and shows the result on the
 * button. The click only raises a flag, which the service consumes on its next tick.
 */
#include "Common/Audio/AudioButton.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void AudioButton::Awake() {
    _clicked = Helper::SafeOnClickAddListener(_button, [this] { WasButtonClicked = true; });
}

void AudioButton::UpdateMuteView(bool mute) {
    Helper::SafeSetActive(_muteView, mute);
    Helper::SafeSetActive(_unmuteView, !mute);
}

void AudioButton::Fields(FieldVisitor& field) {
    field("Button", _button);
    field("MuteView", _muteView);
    field("UnmuteView", _unmuteView);
}

void AudioButtonService::Tick() {
    const auto* holder = _windows.TryGetOpen<IAudioButtonHolder>();
    AudioButton* button = holder ? holder->AudioButton() : nullptr;
    if (!button) return;
    bool& audioOff = _gameState.State().GeneralState.AudioOff;
    // Reading and resetting together makes one click toggle once; several clicks between two ticks
    // also count as one.
    if (std::exchange(button->WasButtonClicked, false)) audioOff = !audioOff;
    button->UpdateMuteView(audioOff);
}

} // namespace Furrow
