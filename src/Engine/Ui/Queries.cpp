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
    return !camera || camera->WorldToViewportPoint(placed.Frame->SceneNode().Position()).z > 0;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
        for (const PlacedElement& placed : CanvasSystem::Current().Collect(space)) {
            const auto* label = dynamic_cast<const Label*>(placed.Element);
            if (!label || !placed.IsSeen() || label->GetColor().A <= 0 || !IsInView(placed)) continue;
            if (std::string text = label->PlainText(); !text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::vector<ControlInfo> Controls() {
    std::vector<ControlInfo> controls;
    for (const PlacedElement& placed : CanvasSystem::Current().Collect(CanvasSpace::Screen)) {
        const auto* control = dynamic_cast<const Control*>(placed.Element);
        if (!control) continue;
        Node& node = control->SceneNode();
        if (controls.empty() || controls.back().Node != &node) {
            controls.push_back({&node, placed.Frame->LaidOutScreenRect(), false});
        }
        controls.back().Enabled |= control->Interactable() && placed.Style.Interactable && placed.Style.TakesPointers;
    }
    return controls;
}

Node* HitTest(Vec2 point) {
    const PlacedElement* hit = CanvasSystem::Current().HitTest(point);
    return hit ? &hit->Frame->SceneNode() : nullptr;
}

} // namespace Furrow::Ui
