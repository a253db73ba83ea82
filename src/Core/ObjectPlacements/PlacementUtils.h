#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Furrow::PlacementUtils {

using OriginalLayers = std::vector<std::pair<Ref<Node>, int>>;

/// For every node of the tree that has a collider. The layer that a node had first is remembered.
void SetLayerRecursively(Node& root, int layer, OriginalLayers& originalLayers);
void RestoreLayers(const OriginalLayers& originalLayers);

/// The centre, and the four corners at its height.
std::array<Vec3, 5> GetBoundsPoints(Vec3 center, const Bounds& bounds, Quat rotation);
Vec3 RotatePoint(Vec3 point, Vec3 around, Quat rotation);
/// Gizmo lines, straight down from each point.
void DrawDebugLines(std::span<const Vec3> points, const Color& color, float length);

} // namespace Furrow::PlacementUtils
