/*
 * Declares the panels, the holder interfaces through which an open window offers them, and the
 * services that switch them. A service looks for its holder anew on each tick, so it keeps no
 * pointer to a window that may close.
 */
#pragma once

#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

/// The HUD's explanations of the two joysticks, each shown for as long as its tutorial is the one to do.
namespace Furrow {

class GameStateProvider;
class UIMainService;

class JoystickTutorialPanel : public Component {
public:
    // The node that is switched on and off, rather than the component itself.
    Ref<Node> View;

    void Fields(FieldVisitor& field) override;
};

// Adds only a type of its own, so that one panel cannot be handed out as the other.
class RotateJoystickTutorialPanel final : public JoystickTutorialPanel {};
class MoveJoystickTutorialPanel final : public JoystickTutorialPanel {};

class IRotateJoystickTutorialPanelHolder {
public:
    virtual ~IRotateJoystickTutorialPanelHolder() = default;
    // The return type needs its namespace, because the method's name hides the class of the same
    // name here. Null is allowed: the service then shows nothing.
    virtual Furrow::RotateJoystickTutorialPanel* RotateJoystickTutorialPanel() const = 0;
};

class IMoveJoystickTutorialPanelHolder {
public:
    virtual ~IMoveJoystickTutorialPanelHolder() = default;
    virtual Furrow::MoveJoystickTutorialPanel* MoveJoystickTutorialPanel() const = 0;
};

class RotateJoystickTutorialPanelService final : public Di::ITickable {
public:
    RotateJoystickTutorialPanelService(UIMainService& windows, GameStateProvider& gameState)
        : _windows(windows), _gameState(gameState) {}

    void Tick() override;

private:
    UIMainService& _windows;
    GameStateProvider& _gameState;
};

class MoveJoystickTutorialPanelService final : public Di::ITickable {
public:
    MoveJoystickTutorialPanelService(UIMainService& windows, GameStateProvider& gameState)
        : _windows(windows), _gameState(gameState) {}

    void Tick() override;

private:
    UIMainService& _windows;
    GameStateProvider& _gameState;
};

} // namespace Furrow
