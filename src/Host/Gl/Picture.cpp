/*
 * Reads a framebuffer back into memory and writes pictures out as PNG files.
 */
#include "Host/Gl/Picture.h"

#include <algorithm>

#include <GLES3/gl3.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "Host/HostError.h"

namespace Furrow::Host {

Picture Picture::Read(Vec2Int size) {
    const std::ptrdiff_t row = size.x * 4;
    Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(row * size.y))};
    std::uint8_t* const pixels = picture.Pixels.data();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL returns the bottom row first, so rows are swapped end for end. Of 5 rows, 0 swaps with 4
    // and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (size.y - 1 - y) * row);
    }
    // Blending leaves alpha values that would make the picture partly see-through.
    for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) pixels[alpha] = 255;
    return picture;
}

void Picture::WritePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), Size.x, Size.y, 4, Pixels.data(), Size.x * 4)) {
        throw HostError("Cannot write the picture " + path);
    }
}

} // namespace Furrow::Host
