#pragma once

#include <optional>

#include "Engine/Base/Math.h"

namespace Furrow::Physics {

/// A collider's geometry at a pose. Rays and distances are worked out exactly here, since the simulation's general
/// methods round off corners and leave noise in the normals.
struct Shape {
    enum class Form { Box, Sphere, Capsule };

    struct Hit {
        float Distance;
        Vec3 Normal;
    };

    Form Kind = Form::Box;
    /// A box's half sizes. For the round forms, half the line that they surround: along Y, or none at all.
    Vec3 Extents{0};
    float Radius = 0;
    Vec3 Center{0};
    Quat Rotation{1, 0, 0, 0};

    bool IsFinite() const;
    Bounds Enclosure() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// The direction has length 1. There is no hit from inside.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction) const;
    /// The same shape as seen from that pose.
    Shape RelativeTo(Vec3 position, Quat rotation) const;
    /// True when they differ by no more than rounding does.
    bool Resembles(const Shape& other) const;

    friend bool operator==(const Shape&, const Shape&) = default;
};

} // namespace Furrow::Physics
