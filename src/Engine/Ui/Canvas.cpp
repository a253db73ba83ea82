/*
 * Works out the size of a UI unit, keeps root canvases registered with CanvasSystem, and folds
 * canvas, group and clip settings into the style passed down the tree. Marking the layout also
 * marks the picture, and LayOut does its work only when a mark is waiting.
 */
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/Layout.h"

namespace Furrow::Ui {
namespace {

// Long side by short side, in points.
constexpr Vec2 PhoneSize{844, 390};
constexpr Vec2 LeastRoomSideways{660, 370};
constexpr Vec2 LeastRoomUpright{700, 390};
/// Below 1, so that a big screen shows both bigger controls and more of the world between them.
constexpr float Growth = 0.85f;

} // namespace

bool IsUpright() { return Screen::Current().Size.y > Screen::Current().Size.x; }

float PixelsPerUnit() {
    const Screen& screen = Screen::Current();
    const Vec2 pixels = glm::max(Vec2(screen.Size), Vec2(1));
    const Vec2 points = Vec2(std::max(pixels.x, pixels.y), std::min(pixels.x, pixels.y)) / screen.PixelsPerPoint;
    const auto fits = [&](Vec2 size) { return std::min(points.x / size.x, points.y / size.y); };
    // A screen of 1366 by 1024 points fits the phone 1.62 times and grows to about 1.51. One of
    // 568 by 320 stays at 1 here, and the next line cuts it to 0.86 so that 660 units still fit
    // across.
    const float grown = std::pow(std::max(fits(PhoneSize), 1.0f), Growth);
    return screen.PixelsPerPoint * std::min(grown, fits(IsUpright() ? LeastRoomUpright : LeastRoomSideways));
}

Render::Camera* Canvas::WorldCamera() const { return _worldCamera; }

void Canvas::SetWorldCamera(Render::Camera* camera) { _worldCamera = camera; }

void Canvas::OnEnable() {
    const Node* parent = SceneNode().Parent();
    // Only a canvas with none above it is a root; a nested one is reached by the walk from its
    // root.
    if (!parent || !parent->GetComponentInParent<Canvas>()) CanvasSystem::Current().Add(*this);
    Element::OnEnable();
}

void Canvas::OnDisable() {
    CanvasSystem::Current().Remove(*this);
    Element::OnDisable();
}

void Canvas::OnHierarchyChanged() {
    if (!IsActiveAndEnabled()) return;
    // A move can turn a root into a nested canvas or back, so the registration is done anew.
    OnDisable();
    OnEnable();
}

void Canvas::LayOut() {
    if (!_layoutDirty || _layingOut || !IsActiveAndEnabled()) return;
    _layingOut = true;
    Log::Guard([this] { Layout::Run(*this); });
    _layingOut = false;
    // Cleared after the run, so that marks made by the layout itself do not ask for another.
    _layoutDirty = false;
}

void Canvas::MarkLayoutDirty() {
    _layoutDirty = true;
    MarkPictureDirty();
}

void Canvas::MarkPictureDirty() {
    if (IsActiveAndEnabled()) CanvasSystem::Current().MarkPictureDirty(_space);
}

void Canvas::Affect(Style& style) const {
    if (_overrideSorting) style.SortingOrder = _sortingOrder;
}

void Canvas::Fields(FieldVisitor& field) {
    field("Space", _space);
    field("SortingOrder", _sortingOrder);
    field("OverrideSorting", _overrideSorting);
}

void CanvasGroup::Affect(Style& style) const {
    // Nested groups combine: 0.5 inside 0.5 gives 0.25, and an inner group cannot switch back on
    // what an outer one turned off.
    style.Alpha *= _alpha;
    style.Interactable &= _interactable;
    style.TakesPointers &= _takesPointers;
}

void CanvasGroup::Fields(FieldVisitor& field) {
    field("Alpha", _alpha);
    field("Interactable", _interactable);
    field("TakesPointers", _takesPointers);
}

void RectClip::Affect(Style& style) const { ClipTo(Frame(), style); }

void ClipTo(const RectTransform& frame, Style& style) {
    if (frame.RootCanvas()->Space() != CanvasSpace::Screen) return;
    const Rect own = frame.LaidOutScreenRect();
    const Rect outer = style.Clip;
    const Vec2 min = glm::max(own.Min, outer.Min);
    // Rectangles that do not meet would give a negative size, so it is held at zero: 0 to 50
    // against 80 to 200 gives -30, then 0.
    style.Clip = Rect{min, glm::max(glm::min(own.Max(), outer.Max()) - min, Vec2())};
}

} // namespace Furrow::Ui
