/*
 * Keeps one segment image for each unit of the maximum, colours them up to the current value, and
 * brings an arrow and a text in line. SetMaxValue has to come first, because the maximum starts at
 * 0 and SetValue clamps to it. Both go through UpdateArrow, which places the arrow at once or
 * leaves a target for Update to approach.
 */
#include "Common/UI/Widgets/SegmentedProgressBar.h"

#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

void SegmentedProgressBar::SetMaxValue(int newMax) {
    if (newMax <= 0) return;
    _maxValue = newMax;
    while (std::ssize(_segments) < newMax) {
        _segments.emplace(_segments.begin(), Instantiate(_segmentPrefab, &_segmentsContainer->SceneNode()));
    }
    // Drops the oldest, which sit at the back, and destroys each node before letting go of it.
    for (; std::ssize(_segments) > newMax; _segments.pop_back()) _segments.back()->SceneNode().Destroy();
    // A value of 8 becomes 5 when the maximum drops to 5. The arrow jumps, as the steps changed
    // size.
    SetValue(_currentValue, true);
}

void SegmentedProgressBar::SetValue(int value, bool immediate) {
    _currentValue = Math::Clamp(value, 0, _maxValue);
    int index = 0;
    for (const Ref<Ui::Image>& segment : _segments) {
        segment->SetColor(index++ < _currentValue ? _filledColor : _emptyColor);
    }
    UpdateArrow(immediate);
    if (_valueText) _valueText->SetText(Text::Format(_textFormat, _currentValue, _maxValue));
}

void SegmentedProgressBar::UpdateArrow(bool immediate) {
    // Having segments also means that the maximum is above 0, which the division below needs.
    if (_segments.empty() || !_arrowIndicator) return;
    const int axis = _horizontal ? 0 : 1;
    const float step = _segmentsContainer->Size()[axis] / static_cast<float>(_maxValue);
    _targetArrowPosition = _arrowIndicator->AnchoredPosition();
    // The middle of the current step: with 5 steps over 100 units, value 3 lands 2.5 * 20 = 50
    // from the container's position.
    _targetArrowPosition[axis] =
        _segmentsContainer->AnchoredPosition()[axis] + step * (static_cast<float>(_currentValue) - 0.5f);
    _isArrowMoving = !immediate && _useSmoothArrowMovement;
    if (!_isArrowMoving) _arrowIndicator->SetAnchoredPosition(_targetArrowPosition);
}

void SegmentedProgressBar::Update() {
    if (!_isArrowMoving || !_arrowIndicator) return;
    const Vec2 position =
        Math::Lerp(_arrowIndicator->AnchoredPosition(), _targetArrowPosition, Time::DeltaTime() * _arrowMoveSpeed);
    _arrowIndicator->SetAnchoredPosition(position);
    // Each frame covers a share of the way left, so the arrow slows down; within 0.1 it counts as
    // arrived.
    _isArrowMoving = glm::distance(position, _targetArrowPosition) >= 0.1f;
}

void SegmentedProgressBar::Fields(FieldVisitor& field) {
    field("Horizontal", _horizontal);
    field("SegmentPrefab", _segmentPrefab);
    field("SegmentsContainer", _segmentsContainer);
    field("FilledColor", _filledColor);
    field("EmptyColor", _emptyColor);
    field("ArrowIndicator", _arrowIndicator);
    field("UseSmoothArrowMovement", _useSmoothArrowMovement);
    field("ArrowMoveSpeed", _arrowMoveSpeed);
    field("ValueText", _valueText);
    field("TextFormat", _textFormat);
}

} // namespace Furrow
