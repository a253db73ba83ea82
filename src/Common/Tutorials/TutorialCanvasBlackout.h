/*
 * Splits the blackout in two: a service that remembers whether it is wanted, and a component that
 * owns the visible node and starts hidden.
 */
#pragma once

#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

class UIMainService;

/// Dims the screen around the control that a tutorial points at.
class TutorialCanvasBlackout final : public Component {
public:
    void SetActiveView(bool active);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override { SetActiveView(false); }

    Ref<Node> _view;
};

class TutorialCanvasBlackoutService final : public Di::ITickable {
public:
    explicit TutorialCanvasBlackoutService(UIMainService& windows) : _windows(windows) {}

    // Only stores the wish; the view follows at the service's next tick.
    void SetActiveBlackout(bool active) { _isBlackoutActive = active; }
    void Tick() override;

private:
    UIMainService& _windows;
    bool _isBlackoutActive = false;
};

} // namespace Furrow
