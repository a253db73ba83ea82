/*
 * Adapts rectangles to the current screen by polling it each frame. One sets anchors, and skips
 * the work while nothing has changed; the other scales a size that it remembered at the start.
 */
#include "Common/UI/Widgets/ScreenFitters.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

void SafeArea::Fit() {
    const Screen& screen = Screen::Current();
    // An empty screen is skipped too, as its size is the divisor below.
    if ((screen.SafeArea() == _safeArea && screen.Size == _screenSize) || screen.Size.x * screen.Size.y <= 0) return;
    _safeArea = screen.SafeArea();
    _screenSize = screen.Size;
    const Vec2 size(_screenSize);
    Ui::RectTransform::Of(SceneNode()).SetAnchors(_safeArea.Min / size, _safeArea.Max() / size);
}

// Update scales from this size, so factors do not pile up from frame to frame.
void AspectRatioScaler::Start() { _startSize = Ui::RectTransform::Of(SceneNode()).SizeDelta(); }

void AspectRatioScaler::Update() {
    const Vec2 screen(Screen::Current().Size);
    if (screen.y <= 0) return;
    // With a reference of 844 by 390, a screen of 1688 by 390 gives 2.
    const float factor = (screen.x / screen.y) / (ReferenceResolution.x / ReferenceResolution.y);
    const Vec2 size = _startSize * Vec2(_isScaleWidth ? factor : 1, _isScaleHeight ? factor : 1);
    Ui::RectTransform::Of(SceneNode()).SetSizeDelta(size);
}

void AspectRatioScaler::Fields(FieldVisitor& field) {
    field("ReferenceResolution", ReferenceResolution);
    field("IsScaleWidth", _isScaleWidth);
    field("IsScaleHeight", _isScaleHeight);
    field.Require(ReferenceResolution.x > 0 && ReferenceResolution.y > 0, "ReferenceResolution must be above 0");
}

} // namespace Furrow
