/*
 * Scrolls a child under a window by an offset on each axis, which rests between 0 and a range: how
 * far the content overflows. OnLaidOut works out the range, drags and the vertical setter change
 * the offset, and Update carries it on after release. Each of them ends in MoveContent, which
 * turns the offset into a shift of the content. An axis whose range is 0 takes no drag and shows
 * no bar.
 */
#include "Engine/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {
namespace {

constexpr float DragThreshold = 8;
/// How much of a drag beyond an end the content follows.
constexpr float OverscrollGive = 0.35f;
// Rates of exponential decay, a second.
constexpr float CoastFriction = 4;
constexpr float SpringBack = 14;
constexpr float SpeedSmoothing = 25;
constexpr float RestSpeed = 12;
constexpr float BarThickness = 4;
/// Keeps the bar out of a rounded corner.
constexpr float BarInset = 10;

} // namespace

RectTransform* ScrollView::Content() const { return _content; }

float ScrollView::VerticalNormalizedPosition() const { return _range.y > 0 ? 1 - _offset.y / _range.y : 1; }

void ScrollView::SetVerticalNormalizedPosition(float position) {
    // The offset is a share of the range, which comes from layout, so layout has to run first.
    if (Canvas* root = Frame().RootCanvas()) root->LayOut();
    _offset.y = _range.y * Math::Clamp01(1 - position);
    _velocity.y = 0;
    MoveContent();
}

float ScrollView::HorizontalNormalizedPosition() const { return _range.x > 0 ? _offset.x / _range.x : 0; }

// Content that lies beyond an end counts as moving even without speed, so that Update still
// springs it back.
bool ScrollView::IsMoving() const { return _velocity != Vec2() || _offset != glm::clamp(_offset, Vec2(), _range); }

void ScrollView::OnPointerDown(const Pointer&) {
    _held = true;
    _velocity = _dragged = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 delta = Vec2(-pointer.Delta.x, pointer.Delta.y) / PixelsPerUnit();
    for (const int axis : {0, 1}) {
        if (_range[axis] <= 0) continue;
        const float wanted = _offset[axis] + delta[axis];
        // The free span reaches out to the present offset, so only movement further out is damped,
        // and the way back follows fully. With a range of 100, 95 dragged by 20 stops at 100 + 15
        // * 0.35 = 105.25.
        const float free = Math::Clamp(wanted, std::min(_offset[axis], 0.0f), std::max(_offset[axis], _range[axis]));
        _offset[axis] = free + (wanted - free) * OverscrollGive;
        _dragged[axis] += delta[axis];
    }
    MoveContent();
}

void ScrollView::OnPointerUp(const Pointer&) { _held = false; }

bool ScrollView::StealsDrag(Vec2 moved) const {
    const Vec2 distance = glm::abs(moved) / PixelsPerUnit();
    return (_range.x > 0 && distance.x > DragThreshold) || (_range.y > 0 && distance.y > DragThreshold);
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0) return;
    if (_held) {
        // Drags add up between updates and are spent here as one speed. Holding still feeds in
        // zeros, so a pause before release lets the flick die away. The exponential keeps the
        // smoothing alike at any frame rate.
        _velocity =
            Math::Lerp(_velocity, std::exchange(_dragged, {}) / seconds, 1 - std::exp(-SpeedSmoothing * seconds));
    } else if (IsMoving()) {
        for (const int axis : {0, 1}) Coast(axis, seconds);
        MoveContent();
    }
}

// Moves one axis by its speed, then slows it, far harder beyond an end (rate 28) than inside (rate
// 4). The part beyond the end shrinks separately. Both snap to zero when small, since decay alone
// would not get there soon and IsMoving would stay true.
void ScrollView::Coast(int axis, float seconds) {
    float& offset = _offset[axis];
    float& speed = _velocity[axis];
    offset += speed * seconds;
    const float inside = Math::Clamp(offset, 0.0f, _range[axis]);
    speed *= std::exp(-(offset == inside ? CoastFriction : 2 * SpringBack) * seconds);
    if (std::abs(speed) < RestSpeed) speed = 0;
    const float beyond = (offset - inside) * std::exp(-SpringBack * seconds);
    offset = inside + (std::abs(beyond) > 0.1f ? beyond : 0);
}

void ScrollView::OnLaidOut() {
    if (!_content) return;
    const Vec2 overflow = _content->LaidOutRect().Size - Frame().LaidOutRect().Size;
    const Vec2 range(_horizontal && overflow.x > 0.5f ? overflow.x : 0,
                     _vertical && overflow.y > 0.5f ? overflow.y : 0);
    // Clamps only when the range changes, so a layout in the middle of an overscroll doesn't cut
    // the spring short.
    if (std::exchange(_range, range) != range) _offset = glm::clamp(_offset, Vec2(), range);
    MoveContent();
}

void ScrollView::MoveContent() {
    if (!_content) return;
    // Along an axis where the content fits, it keeps the place that its anchors give it.
    const Rect& view = Frame().LaidOutRect();
    const Rect rest{_content->_rest + _content->AnchoredPosition() + _content->_rect.Min, _content->_rect.Size};
    // At offset 0 the left and top edges of content and window meet. The top is Max because Y runs
    // up here, while the offset runs down.
    _content->SetScroll({_range.x > 0 ? view.Min.x - rest.Min.x - _offset.x : 0,
                         _range.y > 0 ? view.Max().y - rest.Max().y + _offset.y : 0});
}

void ScrollView::Affect(Style& style) const { ClipTo(Frame(), style); }

void ScrollView::Draw(Painter& painter) const {
    const Rect& view = painter.Area();
    for (const int axis : {0, 1}) {
        if (_range[axis] <= 0) continue;
        Rect bar{{view.Max().x - BarThickness, view.Min.y}, Vec2(BarThickness)};
        const float track = view.Size[axis] - 2 * BarInset;
        // The bar takes the share of its track that the window takes of the content: a view of 200
        // with a range of 200 has a track of 180 and a bar of 90.
        bar.Size[axis] = track * view.Size[axis] / (view.Size[axis] + _range[axis]);
        const float position = axis == 0 ? HorizontalNormalizedPosition() : VerticalNormalizedPosition();
        // Clamped so that the bar stays in its track while the content is beyond an end.
        bar.Min[axis] = view.Min[axis] + BarInset + (track - bar.Size[axis]) * Math::Clamp01(position);
        painter.Box(bar, {_barColor, _barColor, BarThickness, 0, 0});
    }
}

void ScrollView::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("Content", _content);
    field("Horizontal", _horizontal);
    field("Vertical", _vertical);
    field("BarColor", _barColor);
}

} // namespace Furrow::Ui
