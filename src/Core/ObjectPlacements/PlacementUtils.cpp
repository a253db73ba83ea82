/*
 * Moves colliders to another layer and back, and offers geometry and debug drawing helpers for an
 * object's bounds.
 */
#include "Core/ObjectPlacements/PlacementUtils.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Gizmos.h"

namespace Furrow::PlacementUtils {

void SetLayerRecursively(Node& root, int layer, OriginalLayers& originalLayers) {
    // Nodes without a collider keep their layer, but their children are still visited. The
    // original layer is noted once per node, so a repeated call can't overwrite it with the
    // placement layer.
    if (root.GetComponent<Physics::Collider>()) {
        const auto isRoot = [&](const auto& entry) { return entry.first.Get() == &root; };
        if (std::none_of(originalLayers.begin(), originalLayers.end(), isRoot)) {
            originalLayers.emplace_back(root, root.Layer());
        }
        root.SetLayer(layer);
    }
    for (const auto& child : root.Children()) SetLayerRecursively(*child, layer, originalLayers);
}

void RestoreLayers(const OriginalLayers& originalLayers) {
    for (const auto& [node, layer] : originalLayers) {
        // A node may have been destroyed since its layer was noted.
        if (node) node->SetLayer(layer);
    }
}

std::array<Vec3, 5> GetBoundsPoints(Vec3 center, const Bounds& bounds, Quat rotation) {
    const auto corner = [&](float x, float z) {
        // With a size of 4 by 2 in x and z, the corners start 2 and 1 away from the centre at its
        // height, and are then turned around it.
        return RotatePoint(center + bounds.Size() * Vec3(x, 0, z) / 2.0f, center, rotation);
    };
    return {center, corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1)};
}

Vec3 RotatePoint(Vec3 point, Vec3 around, Quat rotation) { return around + rotation * (point - around); }

void DrawDebugLines(std::span<const Vec3> points, const Color& color, float length) {
    Render::Gizmos& gizmos = Render::Gizmos::Current();
    if (!gizmos.Enabled) return;
    gizmos.Color = color;
    for (const Vec3& point : points) gizmos.DrawLine(point, point - Axis::Up * length);
}

} // namespace Furrow::PlacementUtils
