#pragma once

#include <unordered_map>

#include "Engine/Ui/Painter.h"
#include "Host/Gl/GlObjects.h"

namespace Furrow::Host {

class IIconAtlas;

/// The textures that canvases draw from: the glyphs, the flat sprites, and the renderer's pictures of models.
class CanvasSprites final : public Ui::ISpriteAtlas {
public:
    static constexpr int GlyphUnit = 0;
    static constexpr int FlatUnit = 1;
    static constexpr int ModelUnit = 2;

    CanvasSprites();

    /// `Find` may be called between these two.
    void BeginFrame(IIconAtlas& icons) { _icons = &icons; }
    void EndFrame();
    Rect Find(const Ui::Sprite& sprite) override;

    void Bind() const;

private:
    Rect AddFlat(const Ui::Sprite& sprite);

    IIconAtlas* _icons = nullptr;
    GlTexture _glyphs;
    GlTexture _flats;
    GLuint _models = 0;
    std::size_t _glyphCount = 0;
    std::unordered_map<const Ui::Sprite*, Rect> _flatPlaces;
    bool _flatsChanged = false;
};

} // namespace Furrow::Host
