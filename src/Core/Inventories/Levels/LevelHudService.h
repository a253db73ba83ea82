#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class CharacterProvider;
class ProxyLevelService;
class UIMainService;

/// Keeps the level HUD in step with the player's visible counts.
class LevelHudService final : public Di::ITickable {
public:
    LevelHudService(UIMainService& windows, CharacterProvider& character, ProxyLevelService& levels)
        : _windows(windows), _character(character), _levels(levels) {}

    void Tick() override;

private:
    UIMainService& _windows;
    CharacterProvider& _character;
    ProxyLevelService& _levels;
};

} // namespace Furrow
