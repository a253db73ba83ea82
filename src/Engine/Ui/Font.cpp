/*
 * Reads glyphs and their metrics with stb_truetype and packs the glyphs into one square atlas.
 * GlyphOf draws on a miss and stores the result, so DrawGlyph and Reserve run once for a code.
 * Room in the atlas is not given back.
 */
#include "Engine/Ui/Font.h"

#include <algorithm>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Furrow::Ui {

Font::Font() : _info(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(_info.get(), EmbeddedFont().data(), 0)) throw std::runtime_error("The font cannot be read");
    _scale = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
}

// The header only declares stbtt_fontinfo, and unique_ptr needs the whole type to delete it.
Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

float Font::Advance(char32_t code) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(_info.get(), static_cast<int>(code), &advance, nullptr);
    return static_cast<float>(advance) * _scale;
}

float Font::Kerning(char32_t first, char32_t second) const {
    const int kerning = stbtt_GetCodepointKernAdvance(_info.get(), static_cast<int>(first), static_cast<int>(second));
    return static_cast<float>(kerning) * _scale;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
    const auto known = _glyphs.find(code);
    return known != _glyphs.end() ? known->second : _glyphs.emplace(code, DrawGlyph(code)).first->second;
}

Font::Glyph Font::DrawGlyph(char32_t code) {
    Vec2Int size;
    Vec2Int topLeft;
    unsigned char* field = stbtt_GetCodepointSDF(_info.get(), _scale * TexelsPerSize, static_cast<int>(code), Spread,
                                                 128, 127.5f / Spread, &size.x, &size.y, &topLeft.x, &topLeft.y);
    Glyph glyph;
    if (Vec2Int corner; field && Reserve(size, corner)) {
        for (int row = 0; row < size.y; ++row) {
            // The field comes top row first and the atlas keeps its bottom row first, so row 0
            // lands highest.
            const auto target = _atlas.begin() + (corner.y + size.y - 1 - row) * AtlasSize + corner.x;
            std::copy_n(field + row * size.x, size.x, target);
        }
        // The offsets run downwards from the baseline: a top of -40 and a height of 50 put the
        // bottom at 40 - 50 = -10 texels.
        glyph.Box = {Vec2(topLeft.x, -topLeft.y - size.y) / TexelsPerSize, Vec2(size) / TexelsPerSize};
        glyph.Uv = {Vec2(corner) / Vec2(AtlasSize), Vec2(size) / Vec2(AtlasSize)};
    }
    stbtt_FreeSDF(field, nullptr);
    return glyph;
}

// Fills shelves from left to right, a texel apart. At x 1000 a glyph 30 wide would end at 1030,
// past 1024, so it starts a new shelf above the used rows. On false the shelf stays as it was.
bool Font::Reserve(Vec2Int size, Vec2Int& corner) {
    _atlas.resize(AtlasSize * AtlasSize);
    const bool wraps = _shelf.x + size.x > AtlasSize;
    corner = wraps ? Vec2Int(0, UsedRows()) : _shelf;
    if (corner.y + size.y >= AtlasSize) return false;
    _shelf = {corner.x + size.x + 1, corner.y};
    _shelfHeight = std::max(wraps ? 0 : _shelfHeight, size.y + 1);
    return true;
}

} // namespace Furrow::Ui
