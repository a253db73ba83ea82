/*
 * Declares the system that carries the hint and the hold progress to the open window's crosshair.
 * It holds nothing but references, so all fade state belongs to the Crosshair that is passed to
 * its helpers.
 */
#pragma once

#include "Engine/Ecs/System.h"

namespace Furrow {

class CharacterProvider;
class Crosshair;
class GameEntityProvider;
class UIMainService;
struct InputData;

/// Shows this pass's hint and hold progress at the crosshair.
class CrosshairSystem final : public Ecs::IRunSystem {
public:
    // All four arguments are kept by reference and must outlive the system.
    CrosshairSystem(UIMainService& windows, CharacterProvider& character, GameEntityProvider& game, InputData& input)
        : _windows(windows), _character(character), _game(game), _input(input) {}
    void Run() override;

private:
    void AdvanceStatus(Crosshair& crosshair, bool hasHint) const;
    void ShowProgress(const Crosshair& crosshair) const;

    UIMainService& _windows;
    CharacterProvider& _character;
    GameEntityProvider& _game;
    const InputData& _input;
};

} // namespace Furrow
