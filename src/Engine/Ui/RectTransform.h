#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Furrow {
class ValueReader;
}

namespace Furrow::Ui {

class Canvas;

/// Two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). Content gives a name, such as
/// "TopLeft" or "StretchTop", one point, or both.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    void Read(const ValueReader& reader);
};

/// Written as one number, [sides, top and bottom], or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Size - Total()}; }
    void Read(const ValueReader& reader);
};

/// The axes along which a rectangle grows to hold its text or its layout group.
enum class Fit { None, Width, Height, Both };

/// A node's rectangle on a canvas, in canvas units with Y up. It drives the node's local position, and follows when
/// something else moves the node. On a screen canvas, world positions are pixels.
class RectTransform final : public Component {
public:
    /// Adds one that fills its parent to a node that has none.
    static RectTransform& Of(Node& node);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the span between the anchors: the size itself, unless they stretch.
    Vec2 SizeDelta() const { return Pick(&Placement::Size).value_or(Vec2()); }
    void SetSizeDelta(Vec2 size);
    Anchors GetAnchors() const;
    void SetAnchors(Vec2 min, Vec2 max);
    /// The point of the rectangle that the node stands on. Unless it is set, it is the middle of the anchors.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    // These three lay the canvas out first, if that is due.
    Vec2 Size();
    Rect LocalRect();
    /// The box around the rectangle in the world: pixels, on a screen canvas.
    Rect ScreenRect();

    /// The rectangle as last laid out, about the node.
    const Rect& LaidOutRect() const { return _rect; }
    Rect LaidOutScreenRect() const;
    /// Null outside a canvas, and while inactive.
    Canvas* RootCanvas() const;

    void Fields(FieldVisitor& field) override;

private:
    friend class Layout;
    friend class ScrollView;

    struct Placement {
        std::optional<Anchors> Anchor;
        std::optional<Vec2> Pivot;
        std::optional<Vec2> Position;
        std::optional<Vec2> Size;
        std::optional<Vec2> MaxSize;
        std::optional<Insets> Margin;
        std::optional<Ui::Fit> Fit;

        void Fields(FieldVisitor& field);
    };

    template <class T>
    const std::optional<T>& Pick(std::optional<T> Placement::*member) const {
        return _isUpright && _upright.*member ? _upright.*member : _usual.*member;
    }

    template <class T>
    void Assign(std::optional<T> Placement::*member, const T& value) {
        (_isUpright && _upright.*member ? _upright : _usual).*member = value;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

    void Join();
    void InvalidateLayout() const;
    /// Takes the rectangle, given in the parent's space and before the anchored position.
    void Place(const Rect& rest, bool inGroup);
    void FollowNode();
    void MoveNode();
    void SetScroll(Vec2 scroll);

    Placement _usual;
    Placement _upright;
    Ref<Canvas> _root;
    Rect _rect;
    /// Where the pivot rests at an anchored position of zero, and where the node was last put.
    Vec2 _rest;
    Vec2 _placed;
    Vec2 _scroll;
    bool _wasPlaced = false;
    bool _isUpright = false;
};

} // namespace Furrow::Ui
