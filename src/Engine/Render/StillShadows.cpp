/*
 * Finds where two successive pictures differ in their shadow casters. Begin comes first, then an
 * Add for each caster, and only then do the stamp and ChangedArea describe the whole picture.
 */
#include "Engine/Render/StillShadows.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Furrow::Render {

void StillShadows::Begin() {
    std::swap(_casters, _lastCasters);
    _casters.clear();
    _lastStamp = std::exchange(_stamp, 0);
}

void StillShadows::Add(const Caster& caster) {
    _casters.push_back(caster);
    // A sum, since the order of the drawables changes whenever one of them leaves.
    _stamp += caster.Hash;
}

Rect StillShadows::ChangedArea() {
    const auto byHash = [](const Caster& a, const Caster& b) { return a.Hash < b.Hash; };
    _sorted = _casters;
    std::sort(_sorted.begin(), _sorted.end(), byHash);
    std::sort(_lastCasters.begin(), _lastCasters.end(), byHash);
    _changed.clear();
    std::set_symmetric_difference(_sorted.begin(), _sorted.end(), _lastCasters.begin(), _lastCasters.end(),
                                  std::back_inserter(_changed), byHash);
    // An inside-out start, so that the first caster sets both corners. With no change the size is
    // max(-1 - 1, 0) = 0; an area from 0.5 to 1.5 is cut to a size of 0.5.
    Vec2 low(1), high(-1);
    for (const Caster& caster : _changed) {
        low = glm::min(low, caster.Area.Min);
        high = glm::max(high, caster.Area.Max());
    }
    low = glm::max(low, -1.0f);
    return {low, glm::max(glm::min(high, 1.0f) - low, 0.0f)};
}

} // namespace Furrow::Render
