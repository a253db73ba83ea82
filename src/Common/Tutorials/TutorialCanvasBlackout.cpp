/*
 * Shows or hides the dimming node, and on each tick passes the wanted state to the blackout of the
 * main window.
 */
#include "Common/Tutorials/TutorialCanvasBlackout.h"

#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void TutorialCanvasBlackout::SetActiveView(bool active) { Helper::SafeSetActive(_view.Get(), active); }

void TutorialCanvasBlackout::Fields(FieldVisitor& field) { field("View", _view); }

void TutorialCanvasBlackoutService::Tick() {
    // Looked up anew on each tick, and skipped while there is none.
    if (const auto& blackout = _windows.UIMain().TutorialCanvasBlackout) blackout->SetActiveView(_isBlackoutActive);
}

} // namespace Furrow
