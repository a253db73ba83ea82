#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Host {

/// RGBA bytes, the top row first.
struct Picture {
    Vec2Int Size;
    std::vector<std::uint8_t> Pixels;

    /// Reads the bound framebuffer, as opaque.
    static Picture Read(Vec2Int size);
    /// Throws when the file cannot be written.
    void WritePng(const std::string& path) const;
};

} // namespace Furrow::Host
