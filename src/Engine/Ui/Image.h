#pragma once

#include <vector>

#include "Engine/Ui/Element.h"

namespace Furrow::Ui {

class Sprite;

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A copy of a box that lies under it: blurred it is a shadow or a glow, sharp it is a button's lip.
struct Shadow {
    Furrow::Color Color{0, 0, 0, 0.25f};
    Vec2 Offset{0, -3};
    float Blur = 0;
    float Spread = 0;

    void Fields(FieldVisitor& field);
};

/// A sprite, kept square, or else a rounded box. With neither a sprite nor a colour it draws nothing.
class Image final : public Element {
public:
    const Sprite* GetSprite() const { return _sprite; }
    /// From here on the image is never a box: null shows nothing.
    void SetSprite(const Sprite* sprite);
    Color GetColor() const { return _color.value_or(Color{}); }
    void SetColor(const Color& color) { Repaint(_color, std::optional(color)); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Repaint(_fillAmount, Math::Clamp01(amount)); }

    void Draw(Painter& painter) const override;
    bool StopsPointer() const override { return _blocks; }
    void Fields(FieldVisitor& field) override;

private:
    void DrawBox(Painter& painter, const Rect& rect) const;

    const Sprite* _sprite = nullptr;
    std::optional<Color> _color;
    std::optional<Color> _bottomColor;
    float _radius = 0;
    float _blur = 0;
    float _border = 0;
    Color _borderColor;
    std::vector<Shadow> _shadows;
    FillMethod _fill = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _blocks = false;
    bool _isIcon = false;
};

} // namespace Furrow::Ui
