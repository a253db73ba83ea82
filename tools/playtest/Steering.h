#pragma once

#include <functional>
#include <string_view>

#include "playtest/Finger.h"

namespace Furrow {
class Node;
} // namespace Furrow

namespace Furrow::Playtest {

class Simulation;
class Target;

/// Two thumbs, on the move stick and the look pad, for the length of one errand. They go by what the eye sees, frame
/// by frame, and know neither the player's speed nor the pad's sensitivity.
class Steering {
public:
    explicit Steering(Simulation& game) : _game(game) {}

    void LookAt(std::string_view name);
    void LookAt(Vec3 point);
    void WalkTo(std::string_view name);
    void WalkTo(const Target& target);
    void WalkTo(Vec3 spot);

private:
    /// Where to look from where the eye now is.
    using Aim = std::function<Vec3(Vec3 eye)>;

    void Face(const Aim& aim);
    void Travel(Vec3 goal, const Aim& aim);
    bool FollowLeg(Vec3 corner, float tolerance, const Aim& aim);
    void Sidestep(const Aim& aim);
    /// Moves the look thumb for one frame, and gives the angle that was still to turn.
    float Turn(const Aim& aim);
    void Push(Vec3 direction, float tilt);
    void Rest();
    void Step();
    Node& Eye() const;

    Simulation& _game;
    Finger _mover{2};
    Finger _looker{3};
    Vec2 _stickOrigin;
    int _frames = 0;
};

} // namespace Furrow::Playtest
