/*
 * Keeps a switch's value beside its two looks: the active colours come from content, and Init
 * captures the off ones. ForceOnSwitch jumps to a look, and OnSwitch slides to it.
 */
#pragma once

#include <array>
#include <functional>

#include "Engine/Animation/Tween.h"
#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Image;
}

/// Shows the toggle on its node as a handle that slides across. Content places the handle where it is when off.
class SwitchToggle final : public Component {
public:
    // Writing it directly moves nothing, and makes OnSwitch ignore that value.
    bool On = false;

    void Init(bool startValue, std::function<void(bool)> onValueChanged);
    void ForceOnSwitch(bool on);
    void OnSwitch(bool on);

    // Off at (-20, 0) puts on at (20, 0), so the anchored position has to be 0 in the middle of
    // the slide.
    Vec2 GetToHandlePosition(bool on) const { return on ? -_handlePosition : _handlePosition; }
    Color GetToHandleColor(bool on) const { return on ? _handleActiveColor : _handleDefaultColor; }
    Color GetToBackgroundColor(bool on) const { return on ? _backgroundActiveColor : _backgroundDefaultColor; }

    void Fields(FieldVisitor& field) override;

private:
    void KillTweens();

    float _animationTime = 0.5f;
    Color _handleActiveColor;
    Color _backgroundActiveColor;
    Ref<Ui::Image> _handleImage;
    Ref<Ui::Image> _backgroundImage;
    Color _backgroundDefaultColor;
    Color _handleDefaultColor;
    Vec2 _handlePosition;
    std::array<Animation::Tween, 3> _tweens;
    std::function<void(bool)> _onValueChanged;
    Subscription _toggled;
};

} // namespace Furrow
