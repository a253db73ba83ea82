#pragma once

#include <vector>

#include "Engine/Ui/Align.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {

/// A grid is rows that wrap.
enum class Flow { Row, Column, Grid };

/// Lines up its node's active children. A child keeps its size; along an axis where that is 0 it takes the size of
/// its text or of its own group.
class LayoutGroup final : public Element {
public:
    /// A child and the rectangle that it gets.
    struct Slot {
        RectTransform* Child = nullptr;
        Vec2 Flexible;
        Furrow::Rect Rect;
    };

    /// Between neighbours along the flow.
    float Spacing() const { return _spacing[CurrentFlow() == Flow::Column ? 1 : 0]; }

    /// Whether a group lines up that child.
    static bool Arranges(const Node& child);
    /// The result lasts until the group is next asked anything.
    const std::vector<Slot>& Arrange(const Rect& area) const;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Fields(FieldVisitor& field) override;

private:
    Flow CurrentFlow() const;
    /// Finds the children, with the widths that they ask for.
    void Gather() const;
    /// Settles the widths and then the heights, for so much room.
    void SizeSlots(float width) const;
    void ShareOut(int axis, float room) const;
    float Length(int axis, std::size_t first, std::size_t end) const;
    float Thickness(int axis, std::size_t first, std::size_t end) const;
    std::size_t RowEnd(std::size_t first, float width) const;
    float ContentHeight(float width) const;
    void PlaceRows(const Rect& area) const;
    void PlaceColumn(const Rect& area) const;

    Flow _flow = Flow::Row;
    std::optional<Flow> _uprightFlow;
    Vec2 _spacing;
    Insets _padding;
    Align _align = Align::Center;
    /// Children fill the group across the flow.
    bool _stretch = false;
    bool _reverse = false;
    mutable std::vector<Slot> _slots;
};

/// What a child asks of its layout group, beyond its size.
class LayoutElement final : public Element {
public:
    /// The child's share of the room that is left over along the flow.
    Vec2 Flexible() const { return {_flexibleWidth, _flexibleHeight}; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float share);
    /// The child keeps to its own anchors.
    bool Ignored() const { return _ignore; }

    void Fields(FieldVisitor& field) override;

private:
    float _flexibleWidth = 0;
    float _flexibleHeight = 0;
    bool _ignore = false;
};

} // namespace Furrow::Ui
