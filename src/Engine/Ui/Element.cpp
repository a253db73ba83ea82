/*
 * Ties an element to the canvas above it, if there is one: switching the element on or off, or
 * changing it, marks that canvas dirty.
 */
#include "Engine/Ui/Element.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {
namespace {

Canvas* RootCanvasOf(const Element& element) {
    const auto* frame = element.SceneNode().GetComponent<RectTransform>();
    return frame ? frame->RootCanvas() : nullptr;
}

} // namespace

RectTransform& Element::Frame() const { return RectTransform::Of(SceneNode()); }

void Element::OnEnable() {
    // The rectangle comes first, since without one RootCanvasOf finds no canvas to mark.
    Frame();
    InvalidateLayout();
}

void Element::OnDisable() { InvalidateLayout(); }

void Element::InvalidateLayout() const {
    if (Canvas* root = RootCanvasOf(*this)) root->MarkLayoutDirty();
}

void Element::InvalidatePicture() const {
    if (Canvas* root = RootCanvasOf(*this)) root->MarkPictureDirty();
}

} // namespace Furrow::Ui
