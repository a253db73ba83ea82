/*
 * Adds up the time a joystick is active, and builds the steps that watch it. The data classes
 * resolve InputData from the container, and each step picks its own joystick out of it.
 */
#include "Core/Tutorials/JoystickSteps.h"

#include "Core/Input/InputData.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"

namespace Furrow {

void UseJoystickStep::DoUpdate(float deltaTime) {
    // A pause keeps the count: with a use time of 1, two stretches of half a second complete the
    // step.
    if (_joystick.Active) _timer += deltaTime;
}

UseRotateJoystickStep::UseRotateJoystickStep(const InputData& input, float useTime)
    : UseJoystickStep(input.RotateJoystick, useTime) {}

UseMoveJoystickStep::UseMoveJoystickStep(const InputData& input, float useTime)
    : UseJoystickStep(input.MoveJoystick, useTime) {}

void UseJoystick::Fields(FieldVisitor& field) { field("UseTime", UseTime); }

std::unique_ptr<TutorialStep> UseRotateJoystick::CreateLogic(Di::Container& container) const {
    return std::make_unique<UseRotateJoystickStep>(container.Resolve<InputData>(), UseTime);
}

std::unique_ptr<TutorialStep> UseMoveJoystick::CreateLogic(Di::Container& container) const {
    return std::make_unique<UseMoveJoystickStep>(container.Resolve<InputData>(), UseTime);
}

} // namespace Furrow
