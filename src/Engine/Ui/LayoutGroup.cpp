/*
 * Arranges a node's children in a row, a column or a grid that breaks into rows. The size queries
 * and Arrange each gather the children afresh into the shared _slots, so the list that Arrange
 * returns lasts until the next such call on this group. SizeSlots settles widths before heights,
 * and PlaceRows or PlaceColumn then turns sizes into positions, from the top down.
 */
#include "Engine/Ui/LayoutGroup.h"

#include <algorithm>

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Furrow::Ui {

bool LayoutGroup::Arranges(const Node& child) {
    if (!child.ActiveSelf() || child.IsDoomed()) return false;
    const auto* element = child.GetComponent<LayoutElement>();
    return !element || !element->Ignored();
}

Flow LayoutGroup::CurrentFlow() const { return _uprightFlow && IsUpright() ? *_uprightFlow : _flow; }

void LayoutGroup::Gather() const {
    _slots.clear();
    for (const auto& child : SceneNode().Children()) {
        if (!Arranges(*child)) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        RectTransform& frame = RectTransform::Of(*child);
        // The height stays 0 until SizeSlots knows the final width.
        _slots.push_back({&frame, element ? element->Flexible() : Vec2(), {{}, {Layout::WidthInGroup(frame), 0}}});
    }
    if (_reverse) std::reverse(_slots.begin(), _slots.end());
}

void LayoutGroup::SizeSlots(float width) const {
    Gather();
    // Flexible widths are shared out before heights are asked for, since wrapped text grows taller
    // as it narrows. A column shares out its heights later, in PlaceColumn, where the height of
    // the area is known.
    if (CurrentFlow() == Flow::Row) ShareOut(0, width);
    for (Slot& slot : _slots) {
        Vec2& size = slot.Rect.Size;
        if (CurrentFlow() == Flow::Column) size.x = _stretch ? width : std::min(size.x, width);
        size.y = Layout::HeightInGroup(*slot.Child, size.x);
    }
}

// Grows or shrinks the flexible children in proportion to their shares. With 300 of room, sizes of
// 100 and 50 and a spacing of 10, 140 is left; shares of 1 and 3 then make the sizes 135 and 155.
// With no shares the sizes stay, and nothing is divided by 0.
void LayoutGroup::ShareOut(int axis, float room) const {
    float shares = 0;
    for (const Slot& slot : _slots) shares += slot.Flexible[axis];
    if (shares <= 0) return;
    // What is left may be less than nothing, and then the flexible children give way.
    const float left = room - Length(axis, 0, _slots.size());
    for (Slot& slot : _slots) {
        slot.Rect.Size[axis] = std::max(slot.Rect.Size[axis] + left * slot.Flexible[axis] / shares, 0.0f);
    }
}

float LayoutGroup::Length(int axis, std::size_t first, std::size_t end) const {
    float length = 0;
    for (std::size_t index = first; index < end; ++index) {
        length += _slots[index].Rect.Size[axis] + (index > first ? _spacing[axis] : 0);
    }
    return length;
}

float LayoutGroup::Thickness(int axis, std::size_t first, std::size_t end) const {
    float thickness = 0;
    for (std::size_t index = first; index < end; ++index) {
        thickness = std::max(thickness, _slots[index].Rect.Size[axis]);
    }
    return thickness;
}

// A row takes its first child even if that is wider than the area, so the loops over rows move on.
// In a grid 200 wide with a spacing of 10, three children of 60 fill a row exactly, and a fourth
// starts the next.
std::size_t LayoutGroup::RowEnd(std::size_t first, float width) const {
    if (CurrentFlow() != Flow::Grid) return _slots.size();
    float length = _slots[first].Rect.Size.x;
    std::size_t end = first + 1;
    for (; end < _slots.size(); ++end) {
        length += _spacing.x + _slots[end].Rect.Size.x;
        if (length > width + 0.01f) break;
    }
    return end;
}

// Expects SizeSlots to have run, and leaves out the padding.
float LayoutGroup::ContentHeight(float width) const {
    if (CurrentFlow() == Flow::Column) return Length(1, 0, _slots.size());
    float height = 0;
    for (std::size_t first = 0, end = 0; first < _slots.size(); first = end) {
        end = RowEnd(first, width);
        height += Thickness(1, first, end) + (first > 0 ? _spacing.y : 0);
    }
    return height;
}

float LayoutGroup::PreferredWidth() const {
    Gather();
    const bool stacked = CurrentFlow() == Flow::Column;
    // A grid is measured as one unbroken row.
    return _padding.Total().x + (stacked ? Thickness(0, 0, _slots.size()) : Length(0, 0, _slots.size()));
}

float LayoutGroup::PreferredHeight(float width) const {
    const float inner = width - _padding.Total().x;
    // For the same width, this breaks the rows just as Arrange does.
    SizeSlots(inner);
    return _padding.Total().y + ContentHeight(inner);
}

const std::vector<LayoutGroup::Slot>& LayoutGroup::Arrange(const Rect& area) const {
    const Rect inner = _padding.Shrink(area);
    SizeSlots(inner.Size.x);
    if (CurrentFlow() == Flow::Column) {
        PlaceColumn(inner);
    } else {
        PlaceRows(inner);
    }
    return _slots;
}

void LayoutGroup::PlaceRows(const Rect& area) const {
    const Vec2 align = PointOf(_align);
    // A stretched row takes the whole height of the area, while the rows of a grid stretch their
    // children only to the tallest among them.
    const bool fills = _stretch && CurrentFlow() == Flow::Row;
    const float height = fills ? area.Size.y : ContentHeight(area.Size.x);
    float top = area.Min.y + height + (area.Size.y - height) * align.y;
    for (std::size_t first = 0, end = 0; first < _slots.size(); first = end) {
        end = RowEnd(first, area.Size.x);
        const float rowHeight = fills ? height : Thickness(1, first, end);
        // Each row is aligned by its own length, so a short last one can sit centred.
        float x = area.Min.x + (area.Size.x - Length(0, first, end)) * align.x;
        for (std::size_t index = first; index < end; ++index) {
            Rect& rect = _slots[index].Rect;
            if (_stretch) rect.Size.y = rowHeight;
            rect.Min = {x, top - rowHeight + (rowHeight - rect.Size.y) * align.y};
            x += rect.Size.x + _spacing.x;
        }
        top -= rowHeight + _spacing.y;
    }
}

void LayoutGroup::PlaceColumn(const Rect& area) const {
    // Has to come before ContentHeight, which sums the heights that this changes.
    ShareOut(1, area.Size.y);
    const Vec2 align = PointOf(_align);
    const float height = ContentHeight(area.Size.x);
    float top = area.Min.y + height + (area.Size.y - height) * align.y;
    for (Slot& slot : _slots) {
        slot.Rect.Min = {area.Min.x + (area.Size.x - slot.Rect.Size.x) * align.x, top - slot.Rect.Size.y};
        top -= slot.Rect.Size.y + _spacing.y;
    }
}

void LayoutGroup::Fields(FieldVisitor& field) {
    field("Flow", _flow);
    field("UprightFlow", _uprightFlow);
    field("Spacing", _spacing);
    field("Padding", _padding);
    field("Align", _align);
    field("Stretch", _stretch);
    field("Reverse", _reverse);
}

void LayoutElement::SetFlexibleWidth(float share) {
    // The exchange stores the new share and returns the old one, so setting the same share again
    // costs no layout.
    if (std::exchange(_flexibleWidth, share) != share) InvalidateLayout();
}

void LayoutElement::Fields(FieldVisitor& field) {
    field("FlexibleWidth", _flexibleWidth);
    field("FlexibleHeight", _flexibleHeight);
    field("Ignore", _ignore);
}

} // namespace Furrow::Ui
