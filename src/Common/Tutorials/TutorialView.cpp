/*
 * Takes a sorting order from the tutorial settings on injection, and applies it to the control's
 * canvas while a tutorial points at it.
 */
#include "Common/Tutorials/TutorialView.h"

#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {

void TutorialView::Inject(ProjectServicesProvider& services) {
    Init(services.AssetProvider().Settings().TutorialSettings->TutorialCanvasSortingOrder);
}

void TutorialView::SetActiveTutorial(bool active) {
    if (_canvas) _canvas->SetOverrideSorting(active);
    // Written only when switching on; switching off drops the override and leaves the order as it
    // was. Without a canvas, only the highlights change.
    if (_canvas && active) _canvas->SetSortingOrder(_sortingOrder);
    Helper::SafeSetActive(_highlights, active);
}

void TutorialView::Fields(FieldVisitor& field) {
    field("Canvas", _canvas);
    field("Highlights", _highlights);
}

} // namespace Furrow
