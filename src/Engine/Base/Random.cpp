/*
 * Draws numbers, points, rotations and identifiers from one 64-bit state that Next advances. The
 * order and number of draws decide what follows, so changing either changes what a seed replays.
 */
#include "Engine/Base/Random.h"

#include <cmath>

#include <fmt/core.h>

namespace Furrow {

std::uint64_t RandomSource::Next() {
    // SplitMix64: the standard distributions differ between libraries, and a seed must replay in the browser too.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
// reachable.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

float RandomSource::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomSource::Range(int low, int high) {
    // An empty range draws nothing and leaves the state alone.
    if (high <= low) return low;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes
    // radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomSource::Rotation() {
    const Quat aim = Math::FromToRotation(Axis::Up, OnUnitSphere());
    return aim * Math::AngleAxis(Range(0.0f, 360.0f), Axis::Up);
}

std::string RandomSource::NewGuid() {
    // Separate statements fix the order of the two draws, which function arguments would not.
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

RandomSource& GameRandom() {
    static RandomSource source;
    return source;
}

} // namespace Furrow
