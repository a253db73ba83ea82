/*
 * Draws an image as a square icon or as a rounded box in layers, cut down to the fill amount.
 * Setters go through Repaint, so only a changed value marks the picture dirty. Draw picks the
 * kind, and DrawBox stacks shadows, fill and border in that order.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow::Ui {

void Shadow::Fields(FieldVisitor& field) {
    field("Color", Color);
    field("Offset", Offset);
    field("Blur", Blur);
    field("Spread", Spread);
}

void Image::SetSprite(const Sprite* sprite) {
    Repaint(_isIcon, true);
    Repaint(_sprite, sprite);
}

void Image::Draw(Painter& painter) const {
    if (_fillAmount <= 0) return;
    const Rect area = painter.Area();
    Vec2 share(1);
    // Only one axis shrinks: at 0.25 across, a box 200 wide becomes one 50 wide, with its own
    // round corners and with shadows to match.
    if (_fill != FillMethod::Radial) share[_fill == FillMethod::Horizontal ? 0 : 1] = _fillAmount;
    painter.SetSweep(_fill == FillMethod::Radial ? _fillAmount : 1);
    if (_sprite) {
        const Vec2 square(std::min(area.Size.x, area.Size.y));
        painter.Icon(*_sprite, {area.Center() - square * 0.5f, square}, GetColor(), share);
    } else if (!_isIcon) {
        DrawBox(painter, {area.Min, area.Size * share});
    }
}

void Image::DrawBox(Painter& painter, const Rect& rect) const {
    for (const Shadow& shadow : _shadows) {
        const Rect under{rect.Min + shadow.Offset - shadow.Spread, rect.Size + 2 * shadow.Spread};
        // The radius grows with the spread, which keeps the corners concentric: 10 and a spread of
        // 4 make 14.
        painter.Box(under, {shadow.Color, shadow.Color, _radius + shadow.Spread, shadow.Blur, 0});
    }
    if (_color) {
        // The fill ends under the border, so that its colour does not fringe the outer edge.
        const float inset = _border * 0.5f * _borderColor.A;
        // An opaque border of 4 gives an inset of 2; a fully clear one gives 0, and the fill
        // reaches the edge.
        const Rect fill{rect.Min + inset, rect.Size - 2 * inset};
        painter.Box(fill, {*_color, _bottomColor.value_or(*_color), _radius - inset, _blur, 0});
    }
    if (_border > 0) painter.Box(rect, {_borderColor, _borderColor, _radius, 0, _border});
}

void Image::Fields(FieldVisitor& field) {
    field("Sprite", _sprite);
    field("Color", _color);
    field("BottomColor", _bottomColor);
    field("Radius", _radius);
    field("Blur", _blur);
    field("Border", _border);
    field("BorderColor", _borderColor);
    field("Shadows", _shadows);
    field("Fill", _fill);
    field("FillAmount", _fillAmount);
    field("Blocks", _blocks);
    // SetFillAmount clamps to this range, but the visitor reaches the field itself.
    field.Require(_fillAmount >= 0 && _fillAmount <= 1, "FillAmount runs from 0 to 1");
}

} // namespace Furrow::Ui
