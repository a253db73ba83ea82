/*
 * Reads the window's pixels back from GL, turns them into rows from the top without alpha, and
 * looks them up or writes them out as a PNG.
 */
#include "Host/Sdl/Screenshot.h"

#include <fstream>

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "Host/HostError.h"

namespace Furrow::Host {

Screenshot Screenshot::Take(Vec2Int size) {
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    // Four bytes a pixel keep each row a multiple of four, which is GL's default row alignment, so
    // no padding creeps in.
    std::vector<std::uint8_t> rgba(width * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Screenshot shot{size, {}};
    shot.Rgb.reserve(width * height * 3);
    // GL gives the bottom row first. The test comes before the decrement, so the unsigned counter
    // visits height - 1 down to 0 and the loop ends cleanly.
    for (std::size_t row = height; row-- > 0;) {
        for (std::size_t column = 0; column < width; ++column) {
            const std::uint8_t* pixel = &rgba[(row * width + column) * 4];
            shot.Rgb.insert(shot.Rgb.end(), pixel, pixel + 3);
        }
    }
    return shot;
}

Color Screenshot::At(Vec2Int pixel) const {
    // In a 4 by 3 picture, pixel (1, 0) lies in stored row 2, so its bytes start at (2 * 4 + 1) *
    // 3 = 27.
    const auto first = static_cast<std::size_t>((Size.y - 1 - pixel.y) * Size.x + pixel.x) * 3;
    return {Rgb.at(first) / 255.0f, Rgb.at(first + 1) / 255.0f, Rgb.at(first + 2) / 255.0f, 1};
}

void Screenshot::SavePng(const std::string& path) const {
    // Through a stream, since stb's own file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(append, &file, Size.x, Size.y, 3, Rgb.data(), Size.x * 3) != 0;
    // The encoder cannot see a failed write, but the stream remembers it, and flushing brings out
    // errors in bytes still buffered.
    if (!encoded || !file.flush()) throw HostError("Cannot write " + path);
}

} // namespace Furrow::Host
