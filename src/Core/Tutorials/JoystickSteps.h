/*
 * Pairs content data, which holds the time to reach, with the step logic that it creates. The
 * shared base does the counting against one joystick, and the derived steps only choose which.
 */
#pragma once

#include "Common/Tutorials/TutorialStep.h"

/// Steps that ask the player to use a joystick for a while, in one stretch or in several.
namespace Furrow {

struct InputData;
struct JoystickData;

class UseJoystickStep : public TutorialStep {
public:
    // Reaching the time exactly is enough, and a use time of zero is met before any input.
    bool IsCompleted() const final { return _timer >= _useTime; }
    // A step that is started again counts from zero.
    void Start() final { _timer = 0; }
    void Stop() final {}
    void DoUpdate(float deltaTime) final;

protected:
    UseJoystickStep(const JoystickData& joystick, float useTime) : _joystick(joystick), _useTime(useTime) {}

private:
    // Held by reference to see live input, so the input data must outlive the step.
    const JoystickData& _joystick;
    float _useTime;
    float _timer = 0;
};

class UseRotateJoystickStep final : public UseJoystickStep {
public:
    UseRotateJoystickStep(const InputData& input, float useTime);
};

class UseMoveJoystickStep final : public UseJoystickStep {
public:
    UseMoveJoystickStep(const InputData& input, float useTime);
};

class UseJoystick : public TutorialStepData {
public:
    /// Seconds.
    float UseTime = 1;

    void Fields(FieldVisitor& field) final;
};

class UseRotateJoystick final : public UseJoystick {
public:
    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
};

class UseMoveJoystick final : public UseJoystick {
public:
    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
};

} // namespace Furrow
