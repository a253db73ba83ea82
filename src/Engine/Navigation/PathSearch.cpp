/*
 * Finds a way over the cells of a walk map with an A* search and turns it into few corners. `Find`
 * first tries the straight line; failing that, `OpenWindow` lays a bounded grid around both ends,
 * `Explore` searches it through `Expand` and `Offer`, and `Straighten` drops the cells that can be
 * walked past. The buffers are kept between searches, so one `PathSearch` does one search at a
 * time.
 */
#include "Engine/Navigation/PathSearch.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace Furrow::Navigation {
namespace {

/// All in cells: how far a way may stray from the box around its ends, how long one search's way may be, and how
/// far a start may lie from free ground.
constexpr int WidestDetour = 80;
constexpr int LongestLeg = 400;
constexpr int DeepestStart = 16;
constexpr float MapLimit = 100000;

std::optional<Vec2Int> NearestFree(WalkMap& map, Vec3 point) {
    const Vec2Int middle = WalkMap::CellAt(point);
    if (map.IsFree(middle)) return middle;
    std::optional<Vec2Int> nearest;
    float least = std::numeric_limits<float>::max();
    for (int y = -DeepestStart; y <= DeepestStart; ++y) {
        for (int x = -DeepestStart; x <= DeepestStart; ++x) {
            const Vec2Int cell = middle + Vec2Int(x, y);
            // Measured from the point itself, not from the middle of its cell, so that the way out
            // is the shortest.
            const float distance = Math::SqrLength(WalkMap::CenterOf(cell, point.y) - point);
            if (distance >= least || !map.IsFree(cell)) continue;
            nearest = cell;
            least = distance;
        }
    }
    return nearest;
}

// The length of a way in straight and diagonal steps over open ground: 3 across and 1 up is two
// straight steps and a diagonal, 3.4142.
float StepsBetween(Vec2Int first, Vec2Int second) {
    const Vec2 apart = glm::abs(first - second);
    return std::max(apart.x, apart.y) + 0.4142f * std::min(apart.x, apart.y);
}

} // namespace

void PathSearch::Find(WalkMap& map, Vec3 start, Vec3 goal, float reach, Path& path) {
    path.Corners.clear();
    path.IsComplete = false;
    goal.y = start.y;
    // Written as a negation so that NaN fails too; the path is then empty and incomplete.
    if (!(glm::length(start) < MapLimit && glm::length(goal) < MapLimit)) return;

    const float distance = glm::distance(start, goal);
    // The point on the straight line where the goal comes within reach.
    const Vec3 nearSide = Math::MoveTowards(goal, start, reach);
    if (distance <= reach || (distance < LongestLeg * WalkMap::CellSize && map.IsClear(start, nearSide))) {
        if (distance > reach) path.Corners.push_back(nearSide);
        path.IsComplete = true;
        return;
    }

    const auto first = NearestFree(map, start);
    if (!first) return;
    if (*first != WalkMap::CellAt(start)) path.Corners.push_back(WalkMap::CenterOf(*first, start.y));
    OpenWindow(*first, WalkMap::CellAt(goal));
    const int last = Explore(map, *first, goal, reach);
    Straighten(map, last, start.y, path.Corners);

    // `Straighten` adds at least one corner, so `back` is valid here. A way that ends in the
    // goal's cell counts as complete even when the cell's center is out of reach, and the goal
    // itself is then added as the last corner.
    const bool isWithinReach = glm::distance(path.Corners.back(), goal) <= reach;
    path.IsComplete = isWithinReach || CellOf(last) == WalkMap::CellAt(goal);
    if (path.IsComplete && !isWithinReach) path.Corners.push_back(goal);
}

void PathSearch::OpenWindow(Vec2Int start, Vec2Int goal) {
    goal = glm::clamp(goal, start - LongestLeg, start + LongestLeg);
    _corner = glm::min(start, goal) - WidestDetour;
    // From (0, 0) to (10, 0) the window starts at (-80, -80) and measures 171 by 161 cells. The
    // clamp above keeps either side to 561 at most.
    _size = glm::abs(start - goal) + 2 * WidestDetour + 1;
    _visits.resize(std::max(_visits.size(), static_cast<std::size_t>(_size.x * _size.y)));
    _open.clear();
    // Makes all earlier visits stale at once, which saves clearing the array.
    ++_search;
}

int PathSearch::Explore(WalkMap& map, Vec2Int start, Vec3 goal, float reach) {
    const Vec2Int goalCell = WalkMap::CellAt(goal);
    int nearest = IndexOf(start);
    float least = std::numeric_limits<float>::max();
    Offer(start, -1, 0, goalCell);
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end());
        const int index = _open.back().Index;
        _open.pop_back();
        // A cell offered again at a lower cost is in the heap twice; the entry that comes out
        // later is dropped here.
        if (std::exchange(VisitOf(index).IsClosed, true)) continue;

        const float distance = glm::distance(WalkMap::CenterOf(CellOf(index), goal.y), goal);
        if (distance <= reach || CellOf(index) == goalCell) return index;
        if (distance < least) {
            nearest = index;
            least = distance;
        }
        Expand(map, index, goalCell);
    }
    // The goal was not reached, so the way leads to the explored cell nearest to it.
    return nearest;
}

void PathSearch::Expand(WalkMap& map, int index, Vec2Int goal) {
    static constexpr Vec2Int Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const Vec2Int cell = CellOf(index);
    for (const Vec2Int& step : Steps) {
        const Vec2Int next = cell + step;
        if (glm::clamp(next, _corner, _corner + _size - 1) != next || !map.IsFree(next)) continue;
        const bool isDiagonal = step.x != 0 && step.y != 0;
        // A diagonal step needs both cells beside it free, or it would cut the corner of an
        // obstacle.
        if (isDiagonal && !(map.IsFree({next.x, cell.y}) && map.IsFree({cell.x, next.y}))) continue;
        Offer(next, index, VisitOf(index).Cost + StepsBetween(cell, next), goal);
    }
}

void PathSearch::Offer(Vec2Int cell, int from, float cost, Vec2Int goal) {
    Visit& visit = VisitOf(IndexOf(cell));
    // A visit from an earlier search counts as none and is overwritten.
    if (visit.Search == _search && (visit.IsClosed || visit.Cost <= cost)) return;
    visit = {cost, from, _search, false};
    // Leaning a little toward the goal keeps the search from trying each of many equally long ways.
    _open.push_back({cost + 1.01f * StepsBetween(cell, goal), IndexOf(cell)});
    std::push_heap(_open.begin(), _open.end());
}

void PathSearch::Straighten(WalkMap& map, int last, float height, std::vector<Vec3>& corners) {
    _trail.clear();
    for (int index = last; index >= 0; index = VisitOf(index).From) {
        _trail.push_back(WalkMap::CenterOf(CellOf(index), height));
    }
    // The trail runs from the end back to the start, so the start is its last entry.
    Vec3 anchor = _trail.back();
    // A cell becomes a corner when the one after it is out of the anchor's sight. For a way A, B,
    // C, D where A sees C but not D, the corners are C and D.
    for (std::size_t index = _trail.size() - 1; index > 0; --index) {
        if (map.IsClear(anchor, _trail[index - 1])) continue;
        anchor = _trail[index];
        corners.push_back(anchor);
    }
    corners.push_back(_trail.front());
}

} // namespace Furrow::Navigation
