#pragma once

#include "Engine/Base/Math.h"

namespace Furrow {
class ValueReader;
}

namespace Furrow::Render {

/// Where one copy of something stands, written `[x, y, z]`, `[x, y, z, yaw]` or `[x, y, z, yaw, scale]`.
struct Placement {
    Vec3 Position;
    float Yaw = 0;
    float Scale = 1;

    Mat4 Matrix() const;
    void Read(const ValueReader& reader);
};

} // namespace Furrow::Render
