/*
 * Keeps a node's rectangle and its local position in step. Layout hands the rectangle to Place,
 * which puts the node at its rest point plus anchored position plus scroll, and remembers that
 * spot. If the node is later found elsewhere, FollowNode adds the difference to the anchored
 * position. Setters that change the shape mark the outermost canvas for layout, while moving the
 * node needs none.
 */
#include "Engine/Ui/RectTransform.h"

#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow::Ui {
namespace {

constexpr Anchors Stretched{{0, 0}, {1, 1}};

constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Stretch", Stretched},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
    {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
};

/// One number, a pair or all four; the shorter forms repeat.
Vec4 ReadFourNumbers(const ValueReader& reader) {
    Vec4 four;
    // A pair must not reach the reader of four numbers; it is doubled below, so [12, 4] becomes
    // 12, 4, 12, 4.
    if (reader.Value().IsArray() && reader.ItemCount() != 2) {
        ReadValue(reader, four);
        return four;
    }
    Vec2 pair;
    ReadValue(reader, pair);
    return {pair, pair};
}

} // namespace

void Anchors::Read(const ValueReader& reader) {
    if (!reader.Value().IsString()) {
        const Vec4 numbers = ReadFourNumbers(reader);
        *this = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
        return;
    }
    for (const auto& [name, anchors] : NamedAnchors) {
        if (name != reader.String()) continue;
        *this = anchors;
        return;
    }
    reader.Fail("There is no anchor named " + reader.String());
}

void Insets::Read(const ValueReader& reader) {
    const Vec4 numbers = ReadFourNumbers(reader);
    *this = {numbers.x, numbers.y, numbers.z, numbers.w};
}

RectTransform& RectTransform::Of(Node& node) {
    auto* frame = node.GetComponent<RectTransform>();
    return frame ? *frame : node.AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() {
    // Takes in any move made from outside since the last placement, which the stored position does
    // not know of yet.
    FollowNode();
    return Pick(&Placement::Position).value_or(Vec2());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Assign(&Placement::Position, position);
    if (_wasPlaced) return MoveNode();
    // Before the first layout the node goes to zero, or Place would take its old local position
    // for a deliberate one and overwrite the position just assigned.
    SceneNode().SetLocalPosition({0, 0, SceneNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (SizeDelta() == size) return;
    // Setting a size changes the default anchors from stretched to the centre, so the present ones
    // are fixed first. A rectangle that filled its parent then still stretches.
    Assign(&Placement::Anchor, GetAnchors());
    Assign(&Placement::Size, size);
    InvalidateLayout();
}

Anchors RectTransform::GetAnchors() const {
    // With neither a size nor a fit, the rectangle fills its parent; with either, it hangs on the
    // parent's centre.
    return Pick(&Placement::Anchor).value_or(Pick(&Placement::Size) || Pick(&Placement::Fit) ? Anchors() : Stretched);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Anchors before = GetAnchors();
    Assign(&Placement::Anchor, Anchors{min, max});
    if (before.Min != min || before.Max != max) InvalidateLayout();
}

Vec2 RectTransform::Pivot() const {
    const Anchors anchors = GetAnchors();
    // Anchors from (0, 1) to (1, 1) give a pivot of (0.5, 1), the middle of the top edge.
    return Pick(&Placement::Pivot).value_or((anchors.Min + anchors.Max) * 0.5f);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (Pivot() != pivot) InvalidateLayout();
    Assign(&Placement::Pivot, pivot);
}

Vec2 RectTransform::Size() { return LocalRect().Size; }

Rect RectTransform::LocalRect() {
    if (_root) _root->LayOut();
    // An inactive node has had no layout, and the size that it was given is the best guess.
    return _root || _wasPlaced ? _rect : Rect{-SizeDelta() * Pivot(), SizeDelta()};
}

Rect RectTransform::ScreenRect() {
    if (_root) _root->LayOut();
    return LaidOutScreenRect();
}

Rect RectTransform::LaidOutScreenRect() const {
    const Mat4& world = SceneNode().WorldMatrix();
    // Each axis adds its share to both sides of the box, so a 100 by 40 rectangle turned by 90
    // degrees measures 40 by 100.
    const Vec2 size = glm::abs(Vec2(world[0])) * _rect.Size.x + glm::abs(Vec2(world[1])) * _rect.Size.y;
    return {Vec2(world * Vec4(_rect.Center(), 0, 1)) - size * 0.5f, size};
}

Canvas* RectTransform::RootCanvas() const { return _root; }

void RectTransform::OnEnable() {
    WatchTransform();
    Join();
}

void RectTransform::OnDisable() {
    // This has to come before the root is cleared, since the canvas is reached through it.
    InvalidateLayout();
    _root = nullptr;
}

void RectTransform::OnTransformChanged() {
    if (_root) _root->MarkPictureDirty();
}

void RectTransform::OnHierarchyChanged() {
    // The old placement means nothing under a new parent. The next Place outside a group derives
    // the anchored position from where the node then stands.
    _wasPlaced = false;
    InvalidateLayout();
    if (IsActiveAndEnabled()) Join();
}

void RectTransform::Join() {
    _isUpright = IsUpright();
    _root = nullptr;
    for (const Node* node = &SceneNode(); node; node = node->Parent()) {
        // The walk goes on to the top without stopping, so the outermost of nested canvases
        // becomes the root.
        if (auto* canvas = node->GetComponent<Canvas>()) _root = canvas;
    }
    InvalidateLayout();
}

void RectTransform::InvalidateLayout() const {
    if (_root) _root->MarkLayoutDirty();
}

void RectTransform::Place(const Rect& rest, bool inGroup) {
    const Vec2 pivot = Pivot();
    _rect = {-rest.Size * pivot, rest.Size};
    // For a rectangle at (100, 20) of size (200, 50) and a pivot of (0.5, 1), the node rests at
    // (200, 70) and the local rectangle starts at (-100, -50).
    _rest = rest.Min + rest.Size * pivot;
    const Vec2 local(SceneNode().LocalPosition());
    if (std::exchange(_wasPlaced, true)) {
        // MoveNode below overwrites the node's position, so an outside move has to be taken in
        // first.
        FollowNode();
    } else if (local != Vec2() && !inGroup) {
        // Whoever made the node has already put it somewhere.
        Assign(&Placement::Position, local - _rest - _scroll);
    }
    MoveNode();
}

void RectTransform::FollowNode() {
    const Vec2 local(SceneNode().LocalPosition());
    // A position that is not finite is ignored, so it cannot spoil the stored one.
    if (!_wasPlaced || local == _placed || !std::isfinite(local.x + local.y)) return;
    // If the node was put at 40 and is now at 55, an anchored position of 10 becomes 25.
    Assign(&Placement::Position, Pick(&Placement::Position).value_or(Vec2()) + local - _placed);
    _placed = local;
}

void RectTransform::MoveNode() {
    _placed = _rest + Pick(&Placement::Position).value_or(Vec2()) + _scroll;
    SceneNode().SetLocalPosition({_placed, SceneNode().LocalPosition().z});
}

void RectTransform::SetScroll(Vec2 scroll) {
    // Scroll is kept apart from the anchored position, which therefore does not change as a list
    // scrolls.
    _scroll = scroll;
    if (_wasPlaced) MoveNode();
}

void RectTransform::Placement::Fields(FieldVisitor& field) {
    field("Anchor", Anchor);
    field("Pivot", Pivot);
    field("Position", Position);
    field("Size", Size);
    field("MaxSize", MaxSize);
    field("Margin", Margin);
    field("Fit", Fit);
}

void RectTransform::Fields(FieldVisitor& field) {
    // The usual values sit beside the Upright block. Each value missing from that block falls back
    // to the usual one by itself.
    _usual.Fields(field);
    field("Upright", _upright);
}

} // namespace Furrow::Ui
