/*
 * Passes the crosshair's hint timings and its references to views and widgets to the field
 * visitor, each under its own name. HintStatus and CurrentStatusTime are left out, since they are
 * running state that CrosshairSystem changes on each pass.
 */
#include "Core/Interactions/Hud/Crosshair.h"

#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void Crosshair::Fields(FieldVisitor& field) {
    field("HintAppearanceDelay", HintAppearanceDelay);
    field("HintAppearanceTime", HintAppearanceTime);
    field("HintDisappearanceTime", HintDisappearanceTime);
    field("InteractProgressBar", InteractProgressBar);
    field("DefaultCrosshairView", DefaultCrosshairView);
    field("HintCrosshairView", HintCrosshairView);
    field("HintIcon", HintIcon);
    field("HintText", HintText);
    field("HintCanvasGroup", HintCanvasGroup);
    field("HintScaleUpObject", HintScaleUpObject);
}

} // namespace Furrow
