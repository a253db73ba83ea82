#pragma once

#include "Engine/Base/Math.h"

namespace Furrow {

struct JoystickData {
    bool Active = false;
    Vec2 Direction;
};

/// What the player asks for in this frame. The scene container binds the one instance.
struct InputData {
    /// Its direction is at most 1 long.
    JoystickData MoveJoystick;
    /// Its direction is how far the finger moved in this frame.
    JoystickData RotateJoystick;
    bool JumpButtonPressed = false;
    /// Held now, or pressed since the last frame.
    bool MainInteractButtonPressed = false;
    /// Pressed since the last frame.
    bool MainInteractButtonClicked = false;
    bool StartPlaceObjectButtonPressed = false;
    bool OpenInventoryBagButtonPressed = false;
};

class IInputDataHolder {
public:
    virtual ~IInputDataHolder() = default;
    virtual Furrow::InputData& InputData() = 0;
};

} // namespace Furrow
