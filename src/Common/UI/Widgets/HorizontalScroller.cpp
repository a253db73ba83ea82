/*
 * Moves a row of items sideways in whole steps. Changes of index go through `SetStartIndex`, which
 * clamps the index and then refreshes the buttons and the content's position from it, so that they
 * agree.
 */
#include "Common/UI/Widgets/HorizontalScroller.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LayoutGroup.h"

namespace Furrow {

int HorizontalScroller::VisibleItemsCount() const {
    // An upright count of 0 means that none is set: with 5 and 0 the answer is 5 either way, with
    // 5 and 3 it is 3 on an upright screen.
    return _uprightVisibleItemsCount > 0 && Ui::IsUpright() ? _uprightVisibleItemsCount : _visibleItemsCount;
}

void HorizontalScroller::Start() {
    _subscriptions += Helper::SafeOnClickAddListener(_leftButton, [this] { ScrollLeft(); });
    _subscriptions += Helper::SafeOnClickAddListener(_rightButton, [this] { ScrollRight(); });
}

void HorizontalScroller::Update() {
    // The phone has been turned.
    if (_placedForCount != 0 && _placedForCount != VisibleItemsCount()) SetStartIndex(_currentIndex);
}

void HorizontalScroller::Initialize() {
    if (_content) {
        // The group's spacing, or 0 without a group, replaces the value set through `Fields`.
        const auto* group = _content->SceneNode().GetComponent<Ui::LayoutGroup>();
        _spacing = group ? group->Spacing() : 0;
    }
    UpdateButtons();
}

void HorizontalScroller::SetTotalItems(int count) {
    _totalItemsCount = count;
    SetStartIndex(_currentIndex);
}

void HorizontalScroller::SetStartIndex(int index) {
    _currentIndex = Math::Clamp(index, 0, LastStartIndex());
    // `Update` compares against this, so a change of the visible count places the row once; while
    // it is 0, `Update` does nothing.
    _placedForCount = VisibleItemsCount();
    UpdateButtons();
    UpdatePosition();
}

void HorizontalScroller::ScrollLeft() {
    if (CanScrollLeft()) SetStartIndex(_currentIndex - 1);
}

void HorizontalScroller::ScrollRight() {
    if (CanScrollRight()) SetStartIndex(_currentIndex + 1);
}

void HorizontalScroller::ResetPosition() {
    // Moves the content alone, to zero on both axes; `_currentIndex` stays, and the next
    // `UpdatePosition` sets x from it again.
    if (_content) _content->SetAnchoredPosition({});
}

void HorizontalScroller::RefreshDimensions(float itemWidth, float spacing) {
    _itemWidth = itemWidth;
    _spacing = spacing;
    UpdatePosition();
}

void HorizontalScroller::UpdateButtons() {
    if (_leftButton) _leftButton->SetInteractable(CanScrollLeft());
    if (_rightButton) _rightButton->SetInteractable(CanScrollRight());
}

void HorizontalScroller::UpdatePosition() {
    if (!_content) return;
    // Moving the content left brings later items in: with width 100, spacing 10 and index 2, x is
    // -220.
    const float x = -(_itemWidth + _spacing) * static_cast<float>(_currentIndex);
    _content->SetAnchoredPosition({x, _content->AnchoredPosition().y});
}

void HorizontalScroller::Fields(FieldVisitor& field) {
    field("Content", _content);
    field("LeftButton", _leftButton);
    field("RightButton", _rightButton);
    field("VisibleItemsCount", _visibleItemsCount);
    field("UprightVisibleItemsCount", _uprightVisibleItemsCount);
    field("ItemWidth", _itemWidth);
    field("Spacing", _spacing);
}

} // namespace Furrow
