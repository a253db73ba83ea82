/*
 * Splits the mute button into a component that records clicks and a service that acts on them,
 * joined by an interface through which a window offers its button.
 */
#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class Button;
}
class GameStateProvider;
class UIMainService;

/// The button that mutes the game.
class AudioButton final : public Component {
public:
    // Set by the click and reset by AudioButtonService, which alone changes the saved state.
    bool WasButtonClicked = false;

    void UpdateMuteView(bool mute);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    Ref<Ui::Button> _button;
    Ref<Node> _muteView;
    Ref<Node> _unmuteView;
    Subscription _clicked;
};

class IAudioButtonHolder {
public:
    virtual ~IAudioButtonHolder() = default;
    // May return null, which the service skips. The type is qualified because the method's own
    // name hides it in this class.
    virtual Furrow::AudioButton* AudioButton() const = 0;
};

/// Drives the mute button of whichever open window has one.
class AudioButtonService final : public Di::ITickable {
public:
    AudioButtonService(UIMainService& windows, GameStateProvider& gameState)
        : _windows(windows), _gameState(gameState) {}

    void Tick() override;

private:
    UIMainService& _windows;
    GameStateProvider& _gameState;
};

} // namespace Furrow
