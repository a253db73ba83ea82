#include "Engine/Animation/Curve.h"

#include "Engine/Content/ValueReader.h"

namespace Furrow::Animation {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    std::size_t index = 0;
    while (time >= _keys[index + 1].Time) ++index;
    const Key& from = _keys[index];
    const float span = _keys[index + 1].Time - from.Time;
    const float t = (time - from.Time) / span;
    // A cubic, written as the chord plus a bulge so that straight and level stretches come out exact.
    const float chord = Secant(index);
    const float bulge = (1 - t) * ((SlopeAt(index) - chord) * (1 - t) - (SlopeAt(index + 1) - chord) * t);
    return from.Value + (chord + bulge) * t * span;
}

float Curve::Secant(std::size_t segment) const {
    return (_keys[segment + 1].Value - _keys[segment].Value) / (_keys[segment + 1].Time - _keys[segment].Time);
}

float Curve::SlopeAt(std::size_t key) const {
    if (_keys.size() == 2) return Secant(0);
    // An end is given the slope that makes its segment a parabola, so three keys make a true arc.
    if (key == 0) return 2 * Secant(0) - SlopeAt(1);
    if (key == _keys.size() - 1) return 2 * Secant(key - 1) - SlopeAt(key - 1);
    // The harmonic mean is at most twice either secant, which rules out overshoot.
    const float before = Secant(key - 1);
    const float after = Secant(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Curve::Read(const ValueReader& reader) {
    if (reader.Value().IsNumber()) {
        *this = Constant(static_cast<float>(reader.Number()));
        return;
    }
    _keys.clear();
    for (std::size_t index = 0; index < reader.ItemCount(); ++index) {
        const ValueReader item = reader.Item(index);
        if (item.ItemCount() != 2) item.Fail("a curve's key is [time, value]");
        const Key key{static_cast<float>(item.Item(0).Number()), static_cast<float>(item.Item(1).Number())};
        if (!_keys.empty() && key.Time <= _keys.back().Time)
            item.Fail("a curve's keys must be in rising order of time");
        _keys.push_back(key);
    }
}

} // namespace Furrow::Animation
