#pragma once

#include "Engine/Scene/Node.h"

/// Distance tests in three dimensions. The radius itself counts as near.
namespace Furrow::AIUtils {

inline bool IsNear(Vec3 a, Vec3 b, float radius) { return Math::SqrLength(a - b) <= radius * radius; }
inline bool IsNear(const Node& a, const Node& b, float radius) { return IsNear(a.Position(), b.Position(), radius); }
inline bool IsNearTarget(Vec3 position, Vec3 target, float radius) { return IsNear(position, target, radius); }

} // namespace Furrow::AIUtils
