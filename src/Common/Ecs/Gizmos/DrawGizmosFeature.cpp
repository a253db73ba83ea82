/*
 * Draws the debug shapes that were posted as records and deletes each one's entity straight after,
 * so a shape that should stay visible has to be posted again for every pass.
 */
#include "Common/Ecs/Gizmos/DrawGizmosFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Engine/Render/Gizmos.h"

namespace Furrow {

void OnDrawGizmosSystem::Run() {
    auto& gizmos = Render::Gizmos::Current();
    for (auto [entity, box] : _boxes) {
        gizmos.DrawWireCube(box.Center, box.Size);
        _world.Delete(entity);
    }
    for (auto [entity, sphere] : _spheres) {
        gizmos.DrawSphere(sphere.Center, sphere.Radius);
        _world.Delete(entity);
    }
    for (auto [entity, placeable] : _placeables) {
        DrawPoints(placeable);
        _world.Delete(entity);
    }
}

void OnDrawGizmosSystem::DrawPoints(const DrawPlaceableObjectInModeGizmosRequest& request) {
    constexpr float InLineWithin = 0.05f;
    auto& gizmos = Render::Gizmos::Current();
    for (auto point = request.Points.begin(); point != request.Points.end(); ++point) {
        gizmos.DrawSphere(*point, request.PointRadius);
        gizmos.DrawLine(*point, *point - Axis::Up * request.DownLineDistance);
        // Starting after the current point visits each pair once.
        for (auto later = point + 1; later != request.Points.end(); ++later) {
            const Vec3 gap = glm::abs(*later - *point);
            // Points are joined when they nearly share an x or a z, whatever their heights. This
            // draws the sides of an axis-aligned rectangle but not its diagonals: (0,0,0) and
            // (1,0,0) differ by 0 in z and are joined, while (0,0,0) and (1,0,1) differ by 1 in
            // both and are not.
            if (gap.x <= InLineWithin || gap.z <= InLineWithin) gizmos.DrawLine(*point, *later);
        }
    }
}

DrawGizmosFeature::DrawGizmosFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory).Add<OnDrawGizmosSystem>();
}

} // namespace Furrow
