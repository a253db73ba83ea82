#pragma once

#include <functional>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow::Ui {
class Button;
}

namespace Furrow {

class CarryService;
class CharacterProvider;
class UIMainService;

class DropCarryableObjectButton final : public Component {
public:
    void Init(std::function<void()> onButtonClicked) { _onButtonClicked = std::move(onButtonClicked); }
    bool WasInit() const { return _onButtonClicked != nullptr; }
    void SetActive(bool active);
    void Fields(FieldVisitor& field) override;

private:
    void Start() override;

    Ref<Ui::Button> _button;
    std::function<void()> _onButtonClicked;
    Subscription _click;
};

class IDropCarryableObjectButtonHolder {
public:
    virtual ~IDropCarryableObjectButtonHolder() = default;
    virtual Furrow::DropCarryableObjectButton* DropCarryableObjectButton() const = 0;
};

/// Offers the drop button while the player holds something that it may drop.
class DropCarryableObjectButtonService final : public Di::ITickable {
public:
    DropCarryableObjectButtonService(UIMainService& windows, CharacterProvider& character, CarryService& carry)
        : _windows(windows), _character(character), _carry(carry) {}

    DropCarryableObjectButton* TryGetButton() const;
    void OnButtonClicked();
    void Tick() override;

private:
    UIMainService& _windows;
    CharacterProvider& _character;
    CarryService& _carry;
};

} // namespace Furrow
