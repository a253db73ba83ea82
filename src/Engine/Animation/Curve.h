#pragma once

#include <vector>

namespace Furrow {
class ValueReader;
}

namespace Furrow::Animation {

/// A value over time: a smooth line through keys that never overshoots them, and is flat beyond its ends. Two keys
/// give a straight line. Content writes `[[time, value], ...]`, or one number for a constant.
class Curve {
public:
    struct Key {
        float Time;
        float Value;
    };

    /// 0 everywhere.
    Curve() = default;
    /// The keys must be in rising order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    /// From (0, `from`) to (1, `to`).
    static Curve Linear(float from = 0, float to = 1) { return Curve({{0, from}, {1, to}}); }
    static Curve Constant(float value) { return Linear(value, value); }

    float Evaluate(float time) const;
    void Read(const ValueReader& reader);

private:
    float Secant(std::size_t segment) const;
    float SlopeAt(std::size_t key) const;

    std::vector<Key> _keys;
};

} // namespace Furrow::Animation
