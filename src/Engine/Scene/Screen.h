#pragma once

#include <optional>

#include "Engine/Base/Math.h"

namespace Furrow {

/// The surface that the game is shown on.
struct Screen {
    static Screen& Current();

    // What the host reports, in pixels.
    Vec2Int Size{1280, 720};
    float PixelsPerPoint = 1;
    /// What notches and rounded corners take from the bottom left and from the top right.
    Vec2 InsetMin;
    Vec2 InsetMax;
    /// Fingers are all there is: no keyboard or mouse to speak of, so texts name neither.
    bool TouchOnly = false;

    // What the game asks of the host.
    int TargetFrameRate = 60;
    bool NeverSleep = false;
    /// A window lies over the HUD, and would cover a line that the host shows in the HUD's slot for it.
    bool IsHudCovered = false;
    /// A smaller resolution to draw at, stretched over the whole surface.
    std::optional<Vec2Int> Resolution;

    Rect SafeArea() const { return {InsetMin, Vec2(Size) - InsetMin - InsetMax}; }
};

} // namespace Furrow
