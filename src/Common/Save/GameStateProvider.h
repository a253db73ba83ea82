#pragma once

#include <utility>

#include "Common/Save/GameState.h"

namespace Furrow {

/// Holds the one `GameState` of the run. It is a new one until the first initializer has loaded the save.
class GameStateProvider {
public:
    GameState& State() { return _state; }
    const GameState& State() const { return _state; }
    void SetState(GameState state) { _state = std::move(state); }

private:
    GameState _state;
};

} // namespace Furrow
