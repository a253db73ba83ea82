#pragma once

#include <functional>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Button;
} // namespace Ui

/// A button on the HUD that a ticking service finds, gives its handler, and shows or hides.
class HudButton : public Component {
public:
    bool WasInit() const { return static_cast<bool>(_onClick); }
    void Init(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetActive(bool active);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    Ref<Ui::Button> _button;
    std::function<void()> _onClick;
    Subscription _click;
};

} // namespace Furrow
