#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Host {

/// A picture of what was drawn: three bytes a pixel, the top row first.
struct Screenshot {
    Vec2Int Size;
    std::vector<std::uint8_t> Rgb;

    /// Reads the window's framebuffer in the current GL context.
    static Screenshot Take(Vec2Int size);

    /// The pixel counts from the bottom left, as screen positions do.
    Color At(Vec2Int pixel) const;
    /// Throws `HostError` when the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace Furrow::Host
