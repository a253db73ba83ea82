#pragma once

#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Layers.h"
#include "Engine/Navigation/PathFinding.h"

namespace Furrow::Physics {
class Collider;
}

namespace Furrow::Navigation {

/// Where one profile can stand, as an endless grid over the ground. A tile of it is worked out from the colliders
/// when it is first asked for, and forgotten when an obstacle on it changes.
class WalkMap {
public:
    static constexpr float CellSize = 0.25f;

    explicit WalkMap(const Profile& profile);

    static Vec2Int CellAt(Vec3 point);
    static Vec3 CenterOf(Vec2Int cell, float height);

    const Profile& For() const { return _profile; }
    /// Rises whenever the map changes.
    unsigned Version() const { return _version; }

    bool IsFree(Vec2Int cell);
    bool IsClear(Vec3 from, Vec3 to);
    void OnObstacleChanged(const Bounds& bounds, int layer);

private:
    static constexpr int TileShift = 4;
    static constexpr int TileSize = 1 << TileShift;

    struct Tile {
        Vec2Int Index;
        std::bitset<TileSize * TileSize> Blocked;

        static std::size_t BitOf(Vec2Int within) { return static_cast<std::size_t>(within.y) * TileSize + within.x; }
    };

    const Tile& TileAt(Vec2Int index);
    void Survey(Tile& tile);
    void Block(Tile& tile, const Physics::Collider& obstacle) const;
    /// The space in which an obstacle matters to the tile.
    Bounds Surroundings(Vec2Int index) const;

    Profile _profile;
    float _clearance;
    LayerMask _obstacles;
    std::unordered_map<std::uint64_t, Tile> _tiles;
    const Tile* _last = nullptr;
    std::vector<Physics::Collider*> _nearby;
    unsigned _version = 0;
};

} // namespace Furrow::Navigation
