#pragma once

#include <vector>

#include "Engine/Navigation/WalkMap.h"

namespace Furrow::Navigation {

/// A* over a window of a walk map. It keeps its lists from one search to the next.
class PathSearch {
public:
    void Find(WalkMap& map, Vec3 start, Vec3 goal, float reach, Path& path);

private:
    struct Visit {
        float Cost = 0;
        int From = 0;
        unsigned Search = 0;
        bool IsClosed = false;
    };

    struct Candidate {
        float Estimate;
        int Index;

        /// Reversed, so that a heap gives the lowest estimate first.
        bool operator<(const Candidate& other) const {
            return Estimate != other.Estimate ? Estimate > other.Estimate : Index > other.Index;
        }
    };

    void OpenWindow(Vec2Int start, Vec2Int goal);
    /// Gives the first cell within reach, or else the nearest of all.
    int Explore(WalkMap& map, Vec2Int start, Vec3 goal, float reach);
    void Expand(WalkMap& map, int index, Vec2Int goal);
    void Offer(Vec2Int cell, int from, float cost, Vec2Int goal);
    /// Turns the cells that lead to the last one into as few straight lines as it can.
    void Straighten(WalkMap& map, int last, float height, std::vector<Vec3>& corners);
    int IndexOf(Vec2Int cell) const { return (cell.y - _corner.y) * _size.x + cell.x - _corner.x; }
    Vec2Int CellOf(int index) const { return _corner + Vec2Int(index % _size.x, index / _size.x); }
    Visit& VisitOf(int index) { return _visits[static_cast<std::size_t>(index)]; }

    Vec2Int _corner;
    Vec2Int _size;
    unsigned _search = 0;
    std::vector<Visit> _visits;
    std::vector<Candidate> _open;
    std::vector<Vec3> _trail;
};

} // namespace Furrow::Navigation
