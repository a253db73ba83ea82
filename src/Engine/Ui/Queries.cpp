/*
 * Answers questions about what is on the canvases by walking the elements that CanvasSystem
 * collects, and keeps no state of its own. VisibleLabels filters and measures the labels, and
 * VisibleTexts reduces its result to strings. The nodes in the results are plain pointers that the
 * caller does not own.
 */
#include "Engine/Ui/Queries.h"

#include "Engine/Render/Camera.h"
#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {
namespace {

bool IsInView(const PlacedElement& placed) {
    const Canvas& canvas = *placed.Frame->RootCanvas();
    if (canvas.Space() == CanvasSpace::Screen) {
        return placed.Frame->LaidOutScreenRect().Overlaps({{}, Vec2(Screen::Current().Size)});
    }
    const Render::Camera* camera = canvas.WorldCamera();
    // A world label only has to be in front of the camera; one off to the side still counts, and
    // so does any when there is no camera.
    return !camera || camera->WorldToViewportPoint(placed.Frame->SceneNode().Position()).z > 0;
}

/// How many pixels of the screen so many units of the element's canvas are, upright.
float PixelsHigh(const PlacedElement& placed, float units) {
    const Mat4& world = placed.Frame->SceneNode().WorldMatrix();
    // The second column of the matrix is the canvas's Y axis with its scale, so 20 units at a
    // scale of 2 are 40 pixels on a screen canvas.
    const Vec3 up = Vec3(world[1]) * units;
    const Render::Camera* camera = placed.Frame->RootCanvas()->WorldCamera();
    if (placed.Frame->RootCanvas()->Space() == CanvasSpace::Screen || !camera) return glm::length(up);
    const Vec3 middle = world * Vec4(placed.Frame->LaidOutRect().Center(), 0, 1);
    // Projecting a point half the height above the middle and one half below it brings in the
    // camera's perspective.
    return glm::distance(Vec2(camera->WorldToScreenPoint(middle + up * 0.5f)),
                         Vec2(camera->WorldToScreenPoint(middle - up * 0.5f)));
}

} // namespace

std::vector<LabelInfo> VisibleLabels() {
    std::vector<LabelInfo> labels;
    for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
        for (const PlacedElement& placed : CanvasSystem::Current().Collect(space)) {
            const auto* label = dynamic_cast<const Label*>(placed.Element);
            if (!label || !placed.IsSeen() || label->GetColor().A <= 0 || !IsInView(placed)) continue;
            std::string text = label->PlainText();
            if (text.empty()) continue;
            const Rect rect = placed.Frame->LaidOutScreenRect();
            labels.push_back({&label->SceneNode(), std::move(text), rect, PixelsHigh(placed, label->FittedFontSize()),
                              space == CanvasSpace::World});
        }
    }
    return labels;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (LabelInfo& label : VisibleLabels()) texts.push_back(std::move(label.Text));
    return texts;
}

std::vector<ControlInfo> Controls() {
    std::vector<ControlInfo> controls;
    for (const PlacedElement& placed : CanvasSystem::Current().Collect(CanvasSpace::Screen)) {
        const auto* control = dynamic_cast<const Control*>(placed.Element);
        if (!control) continue;
        Node& node = control->SceneNode();
        // Controls of one node that come one after another share an entry. It starts as disabled,
        // and a single usable control is enough to enable it.
        if (controls.empty() || controls.back().Node != &node) {
            controls.push_back({&node, placed.Frame->LaidOutScreenRect(), false});
        }
        controls.back().Enabled |= control->Interactable() && placed.Style.Interactable && placed.Style.TakesPointers;
    }
    return controls;
}

Node* HitTest(Vec2 point) {
    // Unlike the pointer router, this also reports a node that is disabled or already held.
    const PlacedElement* hit = CanvasSystem::Current().HitTest(point);
    return hit ? &hit->Frame->SceneNode() : nullptr;
}

} // namespace Furrow::Ui
