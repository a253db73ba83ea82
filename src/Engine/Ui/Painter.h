#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Ui/Element.h"

namespace Furrow::Ui {

class Sprite;

enum class QuadKind { Box, Glyph, FlatSprite, ModelSprite };

/// A corner of a quad. They come in fours: bottom left, bottom right, top right, top left.
struct Vertex {
    /// In pixels on a screen canvas, and in metres in the world.
    Vec3 Position;
    /// With straight alpha.
    std::array<std::uint8_t, 4> Color;
    /// In units from the middle of the box or the sprite.
    Vec2 Local;
    Vec2 Uv;
    /// For a box: half its width and height, its corners' radius, and the width of its ring, or 0 when it is solid.
    Vec4 Shape;
    /// The `QuadKind`; a box's blur, or the texels that a glyph is thickened by; the share of a turn that shows; how
    /// grey it is.
    Vec4 Look;
    /// Left, bottom, right and top, like `Position`.
    Vec4 Clip;
};

/// Where sprites lie in their textures: a model's in one, flat shapes in another.
class ISpriteAtlas {
public:
    virtual Rect Find(const Sprite& sprite) = 0;

protected:
    ~ISpriteAtlas() = default;
};

struct BoxLook {
    Color Top;
    Color Bottom;
    float Radius = 0;
    float Blur = 0;
    float Ring = 0;
};

/// Turns what one element draws, in its node's space, into quads.
class Painter {
public:
    Painter(std::vector<Vertex>& vertices, ISpriteAtlas& sprites, const RectTransform& frame, const Style& style);

    const Rect& Area() const { return _area; }
    /// Boxes and icons from here on show only this share of a clockwise turn from the top.
    void SetSweep(float share) { _sweep = share; }

    void Box(const Rect& rect, const BoxLook& look);
    /// `share` is how much of it shows, from the bottom left.
    void Icon(const Sprite& sprite, const Rect& rect, const Color& tint, Vec2 share = Vec2(1));
    void Glyph(char32_t code, Vec2 pen, float size, const Color& color, float thickening);

private:
    struct Quad {
        QuadKind Kind = QuadKind::Box;
        Furrow::Rect Rect;
        Vec2 Center;
        Furrow::Rect Uv;
        Color Top;
        Color Bottom;
        Vec4 Shape;
        float Softness = 0;
    };

    void Add(const Quad& quad);
    std::array<std::uint8_t, 4> Shade(const Color& color) const;

    std::vector<Vertex>& _vertices;
    ISpriteAtlas& _sprites;
    const Style& _style;
    Mat4 _matrix;
    Rect _area;
    float _sweep = 1;
};

} // namespace Furrow::Ui
