#pragma once

#include <array>

#include "Engine/Base/Math.h"

namespace Furrow::Render {

/// The six planes round what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Contains(Vec3 point) const;
    /// May say yes to a box just outside a corner; says no to one that is not finite.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Furrow::Render
