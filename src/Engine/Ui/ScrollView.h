#pragma once

#include "Engine/Ui/Control.h"

namespace Furrow::Ui {

/// A window on a child that is bigger than it, along whichever of its axes the child overflows. It clips, coasts after
/// a flick, and springs back from beyond its ends.
class ScrollView final : public Control {
public:
    RectTransform* Content() const;
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    /// 1 at the top, 0 at the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// 0 at the left, 1 at the right.
    float HorizontalNormalizedPosition() const;
    bool IsMoving() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool StealsDrag(Vec2 moved) const override;
    void Affect(Style& style) const override;
    void Draw(Painter& painter) const override;
    void OnLaidOut() override;
    void Fields(FieldVisitor& field) override;

private:
    void Update() override;
    void Coast(int axis, float seconds);
    void MoveContent();

    Ref<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
    Color _barColor{0.29f, 0.196f, 0.133f, 0.25f};
    // In units from the top left of the content, rightward and downward.
    Vec2 _offset;
    Vec2 _range;
    Vec2 _velocity;
    Vec2 _dragged;
    bool _held = false;
};

} // namespace Furrow::Ui
