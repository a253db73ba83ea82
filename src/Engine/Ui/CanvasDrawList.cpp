#include "Engine/Ui/CanvasDrawList.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {

bool CanvasDrawList::Refresh(ISpriteAtlas& sprites) {
    CanvasSystem& system = CanvasSystem::Current();
    system.LayOut();
    if (_stamp == system.PictureStamp(_space)) return false;
    _vertices.clear();
    _batches.clear();
    const Canvas* canvas = nullptr;
    for (const PlacedElement& placed : system.Collect(_space)) {
        // Reading the transform is what makes its next change be noticed, so do it for the unseen too.
        Painter painter(_vertices, sprites, *placed.Frame, placed.Style);
        if (placed.Frame->RootCanvas() != canvas) {
            canvas = placed.Frame->RootCanvas();
            _batches.push_back({QuadCount(), 0, canvas->SceneNode().Position()});
        }
        if (placed.IsSeen()) placed.Element->Draw(painter);
        _batches.back().QuadCount = QuadCount() - _batches.back().FirstQuad;
    }
    _stamp = system.PictureStamp(_space);
    return true;
}

} // namespace Furrow::Ui
