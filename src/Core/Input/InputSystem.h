#pragma once

#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterProvider;
class UIMainService;
struct InputData;

/// Turns the HUD's controls and the keyboard into the frame's `InputData`.
class InputSystem final : public Ecs::IRunSystem {
public:
    InputSystem(InputData& input, UIMainService& windows, CharacterProvider& character)
        : _input(input), _windows(windows), _character(character) {}
    void Run() override;

private:
    void ReadMovement();
    void ReadMainButton();
    void ReadActionButtons();

    InputData& _input;
    UIMainService& _windows;
    CharacterProvider& _character;
};

} // namespace Furrow
