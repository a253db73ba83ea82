/*
 * Tests boxes and points against six inward-facing planes taken from a view-projection matrix.
 */
#include "Engine/Render/Frustum.h"

#include <glm/matrix.hpp>

namespace Furrow::Render {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // Inside, X, Y and Z each lie between -W and W. The planes are not normalised, so only the
    // sign of a result counts.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Contains(Vec3 point) const { return Touches({point, point}); }

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    for (const Vec4& plane : _planes) {
        const Vec3 normal = plane;
        const float furthestIn = glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w;
        // Written as a negation so that NaN fails.
        if (!(furthestIn >= 0)) return false;
    }
    return true;
}

} // namespace Furrow::Render
