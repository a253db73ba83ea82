/*
 * Turns each box, icon or glyph into a quad and appends its four corners to the caller's vertex
 * list. The drawing methods only describe the quad; Add alone writes vertices, placing them by the
 * frame's world matrix and applying the style. The style is held by reference, so it must outlive
 * the painter.
 */
#include "Engine/Ui/Painter.h"

#include <algorithm>

#include "Engine/Base/Bytes.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Font.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow::Ui {

Painter::Painter(std::vector<Vertex>& vertices, ISpriteAtlas& sprites, const RectTransform& frame, const Style& style)
    : _vertices(vertices), _sprites(sprites), _style(style), _matrix(frame.SceneNode().WorldMatrix()),
      _area(frame.LaidOutRect()) {
    if (style.Squeeze == 1) return;
    // The scaling comes after the world matrix, so the centre is in world space and stays put: at
    // a squeeze of 0.9 about 100, a point at 200 goes to 180 + 10 = 190.
    _matrix = Math::Compose(Vec3(style.SqueezeCenter * (1 - style.Squeeze), 0), Quat(), Vec3(style.Squeeze)) * _matrix;
}

void Painter::Box(const Rect& rect, const BoxLook& look) {
    if (!(rect.Size.x > 0 && rect.Size.y > 0)) return;
    const Vec2 half = rect.Size * 0.5f;
    const float radius = Math::Clamp(look.Radius, 0.0f, std::min(half.x, half.y));
    // Room for the blur, and for the smoothing of the edge.
    const float margin = look.Blur + 1.5f;
    // Only the quad grows by the margin; the centre and half size passed on are still the box's
    // own.
    const Rect covered{rect.Min - margin, rect.Size + 2 * margin};
    Add({QuadKind::Box, covered, rect.Center(), {}, look.Top, look.Bottom, Vec4(half, radius, look.Ring), look.Blur});
}

void Painter::Icon(const Sprite& sprite, const Rect& rect, const Color& tint, Vec2 share) {
    const QuadKind kind = sprite.Model ? QuadKind::ModelSprite : QuadKind::FlatSprite;
    const Rect uv = _sprites.Find(sprite);
    // The centre is that of the whole icon, so a share of (0.5, 1) cuts a 40 wide icon to local x
    // from -20 to 0 and does not squash it.
    Add({kind, {rect.Min, rect.Size * share}, rect.Center(), {uv.Min, uv.Size * share}, tint, tint, {}, 0});
}

void Painter::Glyph(char32_t code, Vec2 pen, float size, const Color& color, float thickening) {
    if (code <= ' ') return;
    const Font::Glyph& glyph = Font::Default().GlyphOf(code);
    const float texels = std::min(thickening / size * Font::TexelsPerSize, Font::Spread - 2.0f);
    const Rect rect{pen + glyph.Box.Min * size, glyph.Box.Size * size};
    Add({QuadKind::Glyph, rect, rect.Center(), glyph.Uv, color, color, {}, texels});
}

void Painter::Add(const Quad& quad) {
    // A gradient with one visible end is still drawn.
    if (quad.Top.A <= 0 && quad.Bottom.A <= 0) return;
    const Vec4 look(static_cast<float>(quad.Kind), quad.Softness, _sweep, _style.Grey);
    const Vec4 clip(_style.Clip.Min, _style.Clip.Max());
    const auto top = Shade(quad.Top);
    const auto bottom = Shade(quad.Bottom);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = quad.Rect.Min + quad.Rect.Size * corner;
        _vertices.push_back({_matrix * Vec4(point, 0, 1), corner.y > 0 ? top : bottom, point - quad.Center,
                             quad.Uv.Min + quad.Uv.Size * corner, quad.Shape, look, clip});
    }
}

std::array<std::uint8_t, 4> Painter::Shade(const Color& color) const {
    const float light = _style.Brightness;
    return {ToByte(color.R * light), ToByte(color.G * light), ToByte(color.B * light), ToByte(color.A * _style.Alpha)};
}

} // namespace Furrow::Ui
