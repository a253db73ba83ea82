/*
 * Walks a canvas from the root down and gives its active nodes their rectangles. Below the root, a
 * node is placed by its parent's layout group or else by its own anchors, and only then are its
 * children placed. Groups call WidthInGroup and HeightInGroup while they arrange, so a node may be
 * measured before it has a place.
 */
#include "Engine/Ui/Layout.h"

#include <algorithm>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Furrow::Ui {
namespace {

template <class Visit>
void ForEachElement(const Node& node, const Visit& visit) {
    for (const auto& component : node.Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->Enabled()) visit(*element);
    }
}

} // namespace

void Layout::Run(Canvas& root) {
    PlaceRoot(root);
    PlaceChildren(root.Frame(), root);
}

void Layout::PlaceRoot(Canvas& root) {
    RectTransform& frame = root.Frame();
    frame._isUpright = IsUpright();
    if (root.Space() == CanvasSpace::World) {
        const float width = WidthInGroup(frame);
        const Vec2 size(width, HeightInGroup(frame, width));
        // The offset puts the pivot at the origin.
        frame._rect = {-size * frame.Pivot(), size};
        return;
    }
    const Vec2 pixels(Screen::Current().Size);
    // 1080 by 1920 pixels at 3 to a unit make 360 by 640 units around the origin. The node's
    // position of (540, 960) and scale of 3 turn them back into pixels from the bottom left.
    const Vec2 size = pixels / PixelsPerUnit();
    frame._rect = {size * -0.5f, size};
    root.SceneNode().SetLocalPosition(Vec3(pixels * 0.5f, 0));
    root.SceneNode().SetLocalScale(Vec3(PixelsPerUnit()));
}

void Layout::PlaceChildren(RectTransform& frame, Canvas& root) {
    frame._root = root;
    const Node& node = frame.SceneNode();
    const auto* group = node.GetComponent<LayoutGroup>();
    const bool grouped = group && group->Enabled();
    if (grouped) {
        for (const LayoutGroup::Slot& slot : group->Arrange(frame._rect)) slot.Child->Place(slot.Rect, true);
    }
    for (const auto& child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform& inner = RectTransform::Of(*child);
        // A child that the group leaves out, being ignored or doomed, falls back on its anchors.
        if (!grouped || !LayoutGroup::Arranges(*child)) PlaceByAnchors(inner, frame._rect);
        PlaceChildren(inner, root);
    }
    ForEachElement(node, [](Element& element) { element.OnLaidOut(); });
}

void Layout::PlaceByAnchors(RectTransform& frame, const Rect& parent) {
    frame._isUpright = IsUpright();
    const Anchors anchors = frame.GetAnchors();
    Insets margin = frame.Pick(&RectTransform::Placement::Margin).value_or(Insets());
    // Anchors that meet on an axis leave a span of no size there, with nothing for margins to cut
    // into.
    if (anchors.Min.x == anchors.Max.x) margin.Left = margin.Right = 0;
    if (anchors.Min.y == anchors.Max.y) margin.Top = margin.Bottom = 0;
    const Rect span =
        margin.Shrink({parent.Min + parent.Size * anchors.Min, parent.Size * (anchors.Max - anchors.Min)});
    // Without margins, anchors of 0.25 and 0.75 in a parent 300 wide span 150. A delta of 20 makes
    // that 170, and a pivot of 0.5 lets 10 stick out on either side.
    Vec2 size = span.Size + frame.SizeDelta();
    size.x = Settle(frame, 0, size.x, Fits(frame, 0), 0);
    size.y = Settle(frame, 1, size.y, Fits(frame, 1), size.x);
    frame.Place({span.Min + (span.Size - size) * frame.Pivot(), size}, false);
}

float Layout::WidthInGroup(RectTransform& frame) {
    frame._isUpright = IsUpright();
    const float width = frame.SizeDelta().x;
    // In a group there are no anchors to stretch between, so a size of 0 asks for the content's
    // own.
    return Settle(frame, 0, width, width == 0 || Fits(frame, 0), 0);
}

// Comes after WidthInGroup, which stores the orientation for both.
float Layout::HeightInGroup(RectTransform& frame, float width) {
    const float height = frame.SizeDelta().y;
    return Settle(frame, 1, height, height == 0 || Fits(frame, 1), width);
}

float Layout::Settle(RectTransform& frame, int axis, float size, bool fits, float width) {
    if (fits) {
        ForEachElement(frame.SceneNode(), [&](const Element& element) {
            size = std::max(size, axis == 0 ? element.PreferredWidth() : element.PreferredHeight(width));
        });
    }
    // The limit has the last word over the content: a size of 50, content of 120 and a limit of
    // 100 give 100. A limit of 0 means none.
    const float limit = frame.Pick(&RectTransform::Placement::MaxSize).value_or(Vec2())[axis];
    return std::max(limit > 0 ? std::min(size, limit) : size, 0.0f);
}

bool Layout::Fits(const RectTransform& frame, int axis) {
    const Fit fit = frame.Pick(&RectTransform::Placement::Fit).value_or(Fit::None);
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

} // namespace Furrow::Ui
