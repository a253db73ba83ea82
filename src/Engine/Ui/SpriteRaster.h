#pragma once

#include <cstdint>
#include <vector>

namespace Furrow::Ui {

class Sprite;

/// A flat sprite as a square of premultiplied RGBA, `size` pixels across with the bottom row first. The shapes keep
/// `margin` pixels from its edges.
std::vector<std::uint8_t> RasterizeShapes(const Sprite& sprite, int size, int margin);

} // namespace Furrow::Ui
