#pragma once

#include "Engine/Scene/Node.h"

namespace Furrow {

/// Marks the player's entity.
struct Character {};

/// On the player while the view is being turned toward something.
struct IsDuringForceCameraRotation {
    Ref<Node> Dummy;
    float CurrentTime = 0;
    float MaxTime = 0;
    Quat FromCameraRotation;
    Quat FromCharacterRotation;
};

} // namespace Furrow
