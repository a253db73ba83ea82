#pragma once

#include <cstdint>

#include "Engine/Base/Math.h"

namespace Furrow {

/// A share from 0 to 1, such as a colour's channel, as the nearest of a byte's levels.
inline std::uint8_t ToByte(float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, and this runs for every vertex.
    return static_cast<std::uint8_t>(Math::Clamp01(share) * 255 + 0.5f);
}

} // namespace Furrow
