/*
 * Holds the textures that canvases sample: glyphs copied from the font, flat sprites rasterised
 * into a grid on first use, and the model pictures of a borrowed icon atlas. Between `BeginFrame`
 * and `EndFrame`, `Find` hands out texture coordinates and fills free cells. `EndFrame` then
 * brings mipmaps and glyphs up to date and notes the model texture, so `Bind` belongs after it.
 */
#include "Host/Gl/CanvasSprites.h"

#include "Engine/Base/Log.h"
#include "Engine/Ui/Font.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/SpriteRaster.h"
#include "Host/Gl/GlOverlay.h"

namespace Furrow::Host {
namespace {

constexpr int FlatCell = 160;
// 12 by 8 cells of 160 texels make a texture of 1920 by 1280 with room for 96 sprites.
constexpr Vec2Int FlatCells{12, 8};
/// The margin keeps neighbours apart in the smallest level.
constexpr int FlatLevels = 4;
// Level 3 is an eighth of full size, so these 8 texels still come to one there.
constexpr int FlatMargin = 8;

void AllocateCanvasTexture(GLuint texture, GLenum format, Vec2Int size, int levels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

CanvasSprites::CanvasSprites() {
    AllocateCanvasTexture(_glyphs, GL_R8, Vec2Int(Ui::Font::AtlasSize), 1);
    AllocateCanvasTexture(_flats, GL_RGBA8, FlatCells * FlatCell, FlatLevels);
}

Rect CanvasSprites::Find(const Ui::Sprite& sprite) {
    if (sprite.Model) return _icons->Find(*sprite.Model);
    const auto known = _flatPlaces.find(&sprite);
    // `AddFlat` runs before the insertion, so the map's size is still the index of the next free
    // cell. An empty place is stored too, which means a sprite without room is reported once and
    // not on each call.
    return known != _flatPlaces.end() ? known->second : _flatPlaces.emplace(&sprite, AddFlat(sprite)).first->second;
}

Rect CanvasSprites::AddFlat(const Ui::Sprite& sprite) {
    const int index = static_cast<int>(_flatPlaces.size());
    if (index >= FlatCells.x * FlatCells.y) {
        Log::Error("There is no room for the sprite {}", sprite.Path());
        return {};
    }
    // Index 14 gives column 2 of row 1, so its corner is at (320, 160).
    const Vec2Int corner = Vec2Int(index % FlatCells.x, index / FlatCells.x) * FlatCell;
    const auto pixels = Ui::RasterizeShapes(sprite, FlatCell, FlatMargin);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _flats);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, FlatCell, FlatCell, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    _flatsChanged = true;
    const Vec2 atlas(FlatCells * FlatCell);
    // Half the margin is left out on each side: 152 of the cell's 160 texels, starting 4 in.
    return {Vec2(corner + FlatMargin / 2) / atlas, Vec2(FlatCell - FlatMargin) / atlas};
}

void CanvasSprites::EndFrame() {
    _models = std::exchange(_icons, nullptr)->Texture();
    glActiveTexture(GL_TEXTURE0);
    if (std::exchange(_flatsChanged, false)) {
        glBindTexture(GL_TEXTURE_2D, _flats);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const Ui::Font& font = Ui::Font::Default();
    // The exchange stores the new count and yields the old one, so the upload is skipped while no
    // glyph was added.
    if (std::exchange(_glyphCount, font.GlyphCount()) == font.GlyphCount()) return;
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Ui::Font::AtlasSize, font.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                    font.Atlas().data());
}

void CanvasSprites::Bind() const {
    const auto bind = [](int unit, GLuint texture) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, texture);
    };
    bind(ModelUnit, _models);
    bind(FlatUnit, _flats);
    bind(GlyphUnit, _glyphs);
}

} // namespace Furrow::Host
