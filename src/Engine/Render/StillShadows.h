#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Render {

/// Tells where the still shadows of one picture differ from those of the last, so that a plant which grows costs
/// its own corner of the shadow map and not the whole farm.
class StillShadows {
public:
    struct Caster {
        /// Stands for its mesh, its pose and the sun's.
        std::uint64_t Hash;
        /// In the sun's clip space.
        Rect Area;
    };

    /// Starts the next picture.
    void Begin();
    void Add(const Caster& caster);

    const std::vector<Caster>& Casters() const { return _casters; }
    std::uint64_t Stamp() const { return _stamp; }
    std::uint64_t LastStamp() const { return _lastStamp; }
    /// Round every caster that is in only one of the two pictures.
    Rect ChangedArea();

private:
    std::vector<Caster> _casters;
    std::vector<Caster> _lastCasters;
    std::uint64_t _stamp = 0;
    std::uint64_t _lastStamp = 0;

    // Working space, kept between pictures.
    std::vector<Caster> _sorted, _changed;
};

} // namespace Furrow::Render
