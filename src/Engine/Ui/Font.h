#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Base/Math.h"

struct stbtt_fontinfo;

namespace Furrow::Ui {

/// The bytes of the typeface, which the build compiles in.
std::span<const unsigned char> EmbeddedFont();

/// The one typeface. Each glyph is drawn once, on first use, as a field of distances to its edge, which gives a sharp
/// letter and an outline at any size. Lengths are in font sizes.
class Font {
public:
    static constexpr int AtlasSize = 1024;
    static constexpr float TexelsPerSize = 48;
    /// How far from an edge the field reaches, in texels: a value of 0 is so far outside, and one of 1 so far inside.
    static constexpr int Spread = 9;
    static constexpr float CapHeight = 0.7f;

    struct Glyph {
        /// From the pen on the baseline. Empty for a blank.
        Rect Box;
        Rect Uv;
    };

    static Font& Default();
    ~Font();

    float Advance(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;
    const Glyph& GlyphOf(char32_t code);

    /// One byte a texel, the bottom row first.
    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
    /// The rows from the bottom that hold glyphs.
    int UsedRows() const { return _shelf.y + _shelfHeight; }
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    Font();
    Glyph DrawGlyph(char32_t code);
    bool Reserve(Vec2Int size, Vec2Int& corner);

    std::unique_ptr<stbtt_fontinfo> _info;
    float _scale = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    Vec2Int _shelf;
    int _shelfHeight = 0;
};

} // namespace Furrow::Ui
