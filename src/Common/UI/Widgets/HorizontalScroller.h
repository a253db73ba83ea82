#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Button;
class RectTransform;
} // namespace Ui

/// Shows a few items of a row at a time, and steps along it with two buttons.
class HorizontalScroller final : public Component {
public:
    /// An upright screen may have room for fewer.
    int VisibleItemsCount() const;

    void Initialize();
    void SetItemWidth(float width) { _itemWidth = width; }
    void SetTotalItems(int count);
    void SetStartIndex(int index);
    bool CanScrollLeft() const { return _currentIndex > 0; }
    bool CanScrollRight() const { return _currentIndex < LastStartIndex(); }
    void ScrollLeft();
    void ScrollRight();
    void ResetPosition();
    void RefreshDimensions(float itemWidth, float spacing);

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void Update() override;
    int LastStartIndex() const { return _totalItemsCount - VisibleItemsCount(); }
    void UpdateButtons();
    void UpdatePosition();

    Ref<Ui::RectTransform> _content;
    Ref<Ui::Button> _leftButton;
    Ref<Ui::Button> _rightButton;
    int _visibleItemsCount = 5;
    /// 0 for the same.
    int _uprightVisibleItemsCount = 0;
    float _itemWidth = 0;
    float _spacing = 0;
    int _currentIndex = 0;
    int _totalItemsCount = 0;
    int _placedForCount = 0;
    Subscriptions _subscriptions;
};

} // namespace Furrow
