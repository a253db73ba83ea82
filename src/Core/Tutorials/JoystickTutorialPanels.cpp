/*
 * On every tick, sets the joystick panels of the open window from the saved tutorial flags. The
 * conditions exclude each other, so at most one panel is asked to show.
 */
#include "Core/Tutorials/JoystickTutorialPanels.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"

namespace Furrow {
namespace {

void ShowJoystickPanel(const JoystickTutorialPanel* panel, bool shown) {
    if (panel) Helper::SafeSetActive(panel->View.Get(), shown);
}

} // namespace

void JoystickTutorialPanel::Fields(FieldVisitor& field) { field("View", View); }

void RotateJoystickTutorialPanelService::Tick() {
    const auto* holder = _windows.TryGetOpen<IRotateJoystickTutorialPanelHolder>();
    // With no holder open there is no panel to set, and the next tick asks again.
    if (!holder) return;
    const TutorialState& saved = _gameState.State().TutorialState;
    ShowJoystickPanel(holder->RotateJoystickTutorialPanel(), !saved.WasUseRotateJoystickCompleted);
}

void MoveJoystickTutorialPanelService::Tick() {
    const auto* holder = _windows.TryGetOpen<IMoveJoystickTutorialPanelHolder>();
    if (!holder) return;
    const TutorialState& saved = _gameState.State().TutorialState;
    // With neither flag set this hides the panel; with only the rotate flag set it shows it; with
    // both it hides it again.
    ShowJoystickPanel(holder->MoveJoystickTutorialPanel(),
                      saved.WasUseRotateJoystickCompleted && !saved.WasUseMoveJoystickCompleted);
}

} // namespace Furrow
