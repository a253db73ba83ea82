/*
 * Answers where a walker fits by keeping square tiles of blocked cells, each surveyed from the
 * colliders on first use. IsFree and IsClear both reach the tiles through TileAt, so even a
 * question may query physics and write to the cache. OnObstacleChanged drops the tiles near a
 * changed obstacle and raises the version, and the next question surveys them afresh.
 */
#include "Engine/Navigation/WalkMap.h"

#include <algorithm>

#include "Engine/Physics/Physics.h"

namespace Furrow::Navigation {

// A cell is judged at its middle and walked anywhere within, hence the extra room.
WalkMap::WalkMap(const Profile& profile)
    : _profile(profile), _clearance(std::max(profile.Radius, CellSize / 2) + CellSize / 2),
      _obstacles(Layers::Current().CollidingWith(profile.Layer)) {}

Vec2Int WalkMap::CellAt(Vec3 point) {
    // Rounds down, not towards zero, so cells keep one size across the origin: x = -0.1 gives -0.4
    // and so cell -1. The point's z becomes the cell's y.
    return {Math::FloorToInt(point.x / CellSize), Math::FloorToInt(point.z / CellSize)};
}

Vec3 WalkMap::CenterOf(Vec2Int cell, float height) {
    const Vec2 center = (Vec2(cell) + 0.5f) * CellSize;
    return {center.x, height, center.y};
}

bool WalkMap::IsFree(Vec2Int cell) {
    // Mask and shift agree below zero too: cell -1 is column 15 of tile -1.
    const Vec2Int within = cell & (TileSize - 1);
    return !TileAt(cell >> TileShift).Blocked[Tile::BitOf(within)];
}

bool WalkMap::IsClear(Vec3 from, Vec3 to) {
    // Samples lie at most a third of a cell apart. At least one step keeps equal ends from
    // dividing by zero.
    const int steps = std::max(1, Math::CeilToInt(glm::distance(from, to) / (CellSize / 3)));
    for (int step = 0; step <= steps; ++step) {
        if (!IsFree(CellAt(Math::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))))) return false;
    }
    return true;
}

void WalkMap::OnObstacleChanged(const Bounds& bounds, int layer) {
    if ((_obstacles & MaskOf(layer)) == 0) return;
    const auto isAffected = [&](const auto& entry) {
        const Bounds near = Surroundings(entry.second.Index);
        return glm::all(glm::lessThanEqual(near.Min, bounds.Max)) && glm::all(glm::lessThanEqual(bounds.Min, near.Max));
    };
    if (std::erase_if(_tiles, isAffected) == 0) return;
    // It may point into an erased tile.
    _last = nullptr;
    ++_version;
}

const WalkMap::Tile& WalkMap::TileAt(Vec2Int index) {
    if (_last && _last->Index == index) return *_last;
    // Going through 32 bits stops a negative y from spreading its sign over x's half of the key.
    const std::uint64_t key =
        std::uint64_t{static_cast<std::uint32_t>(index.x)} << 32 | static_cast<std::uint32_t>(index.y);
    auto found = _tiles.find(key);
    if (found == _tiles.end()) {
        Tile tile{index, {}};
        Survey(tile);
        found = _tiles.emplace(key, tile).first;
    }
    // An unordered_map keeps its elements in place as it grows, so the pointer holds until the
    // tile is erased.
    _last = &found->second;
    return *_last;
}

void WalkMap::Survey(Tile& tile) {
    Physics::FindObstacles(Surroundings(tile.Index), _obstacles, _nearby);
    for (const Physics::Collider* obstacle : _nearby) Block(tile, *obstacle);
}

void WalkMap::Block(Tile& tile, const Physics::Collider& obstacle) const {
    const Bounds bounds = obstacle.WorldBounds();
    // Shapes are at their widest half way up.
    const float height = Math::Clamp(bounds.Center().y, _profile.StepHeight, _profile.Height);
    const Vec2Int corner = tile.Index * TileSize;
    // Cuts the obstacle's range to this tile. If the two don't meet, low exceeds high and the
    // loops do nothing.
    const Vec2Int low = glm::max(CellAt(bounds.Min - _clearance), corner) - corner;
    const Vec2Int high = glm::min(CellAt(bounds.Max + _clearance), corner + (TileSize - 1)) - corner;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 center = CenterOf(corner + Vec2Int(x, y), height);
            if (glm::distance(obstacle.ClosestPoint(center), center) >= _clearance) continue;
            tile.Blocked.set(Tile::BitOf({x, y}));
        }
    }
}

Bounds WalkMap::Surroundings(Vec2Int index) const {
    const Vec3 margin{_clearance, 0, _clearance};
    const Vec2Int corner = index * TileSize;
    return {CenterOf(corner, _profile.StepHeight) - margin,
            CenterOf(corner + (TileSize - 1), _profile.Height) + margin};
}

} // namespace Furrow::Navigation
