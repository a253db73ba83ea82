#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Math.h"

namespace Furrow {

/// Gives the same numbers for the same seed on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// In [0, 1].
    float Value();
    /// Includes both ends.
    float Range(float low, float high);
    /// Excludes the upper end; an empty range gives the lower one.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();
    /// A version 4 identifier as 36 lower-case characters.
    std::string NewGuid();

private:
    std::uint64_t _state;
};

/// The source that the game's rules draw from; assign to it to seed it. What is only for show (particles, camera
/// noise) keeps a source of its own, so that it cannot change the course of a game.
RandomSource& GameRandom();

} // namespace Furrow
