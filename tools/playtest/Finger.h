#pragma once

#include <utility>

#include "Engine/Scene/Input.h"

namespace Furrow::Playtest {

/// One finger on the screen, posting the events that a window would. It lifts when it goes out of scope.
class Finger {
public:
    explicit Finger(int number) : _input(Input::Current()), _number(number) {}
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Lift(); }

    bool IsDown() const { return _down; }
    Vec2 Position() const { return _position; }

    void Press(Vec2 position) {
        Lift();
        _down = true;
        Post(PointerPhase::Down, position);
    }

    void MoveTo(Vec2 position) {
        if (_down && position != _position) Post(PointerPhase::Move, position);
    }

    void Lift() {
        if (std::exchange(_down, false)) Post(PointerPhase::Up, _position);
    }

private:
    void Post(PointerPhase phase, Vec2 position) {
        _position = position;
        _input.Post(PointerEvent{_number, phase, position});
    }

    Input& _input;
    int _number;
    Vec2 _position;
    bool _down = false;
};

} // namespace Furrow::Playtest
