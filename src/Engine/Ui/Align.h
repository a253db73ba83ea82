#pragma once

#include "Engine/Base/Math.h"

namespace Furrow::Ui {

enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place in a rectangle, from (0, 0) at its bottom left to (1, 1).
inline Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace Furrow::Ui
