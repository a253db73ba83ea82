#pragma once

#include <string_view>

#include "Engine/Scene/Input.h"
#include "playtest/Observations.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {

/// Plays as a person can: by fingers and keys, and nothing else. A name is an active object's name or the end of its
/// path. Each action lets frames pass, and throws `Failure` when a person could not have done it.
class Player {
public:
    explicit Player(Simulation& game) : _game(game) {}

    void Tap(std::string_view name);
    void Hold(std::string_view name, double seconds);
    /// Until it holds, or the time has run out, which gives false.
    bool HoldUntil(std::string_view name, const std::function<bool()>& holds, double seconds);
    /// By so many pixels, rightward and upward.
    void Drag(std::string_view name, Vec2 pixels, double seconds);
    void HoldKey(Key key, double seconds);

    /// Puts the crosshair on the thing; of several with that name, on the nearest.
    void LookAt(std::string_view name);
    void LookAt(Vec3 point);
    /// Goes round obstacles to where the thing is well within reach and in plain view, and looks at it.
    void WalkTo(std::string_view name);
    void WalkTo(Node& thing);
    /// Goes onto the spot, facing it, or to within reach of it when something stands there.
    void WalkTo(float x, float z);

    /// Waits for the `Close` of each popup that is open or about to open, and taps it.
    void ClosePopups();
    /// Random fingers and keys, the same ones for the same seed.
    void Monkey(double seconds);

private:
    void Press(Vec2 point, double seconds);

    Simulation& _game;
    int _monkeyCount = 0;
};

} // namespace Furrow::Playtest
