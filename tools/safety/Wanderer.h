#pragma once

#include <string>

#include "Engine/Base/Random.h"
#include "playtest/Player.h"

namespace Furrow::Safety {

/// A monkey with some sense of direction. Random fingers alone seldom reach a bed or finish a purchase, so between
/// their bursts this walks up to things, works on them, and taps whatever the screen offers.
class Wanderer {
public:
    Wanderer(Playtest::Simulation& game, std::uint64_t seed) : _game(game), _player(game), _random(seed) {}

    /// Does one thing, which takes up to some seconds, or finds that it cannot be done.
    void Act();

private:
    void Visit();
    void Work();
    void Build();
    void Place();
    void TapAnything();
    bool Chance(float probability) { return _random.Value() < probability; }

    Playtest::Simulation& _game;
    Playtest::Player _player;
    RandomSource _random;
};

} // namespace Furrow::Safety
