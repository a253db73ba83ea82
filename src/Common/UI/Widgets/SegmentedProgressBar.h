#pragma once

#include <string>
#include <vector>

#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
class RectTransform;
} // namespace Ui

/// A bar of whole steps, with an arrow at the current one.
class SegmentedProgressBar final : public Component {
public:
    void SetValue(int value, bool immediate = false);
    void SetMaxValue(int newMax);

    void Fields(FieldVisitor& field) override;

private:
    void Update() override;
    void UpdateArrow(bool immediate);

    bool _horizontal = false;
    Prefab<Ui::Image> _segmentPrefab;
    Ref<Ui::RectTransform> _segmentsContainer;
    Color _filledColor{1, 0.92156863f, 0.015686275f, 1};
    Color _emptyColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Ui::RectTransform> _arrowIndicator;
    bool _useSmoothArrowMovement = true;
    float _arrowMoveSpeed = 5;
    Ref<Ui::Label> _valueText;
    std::string _textFormat = "{0}/{1}";
    /// The newest first, which is the order they fill in.
    std::vector<Ref<Ui::Image>> _segments;
    int _currentValue = 0;
    int _maxValue = 0;
    Vec2 _targetArrowPosition;
    bool _isArrowMoving = false;
};

} // namespace Furrow
