#include "Engine/Animation/Ease.h"

#include <array>
#include <cmath>

#include "Engine/Base/Math.h"

namespace Furrow::Animation {
namespace {

float SineIn(float t) { return 1 - std::cos(t * Math::Pi / 2); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float ExpoIn(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float BackIn(float t) {
    constexpr float pull = 1.7f; // Overshoots by a tenth.
    return t * t * ((pull + 1) * t - pull);
}

float ElasticIn(float t) {
    constexpr float period = 0.3f;
    return ExpoIn(t) * std::cos((1 - t) * 2 * Math::Pi / period);
}

/// A dropped ball, in reverse: each hop is half as long as the next and so a quarter as high.
float BounceIn(float t) {
    constexpr float fall = 4.0f / 11;
    float start = 0;
    float halfWidth = fall / 8;
    while (halfWidth < fall && t > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    const float fromTop = t - start - halfWidth;
    return (halfWidth * halfWidth - fromTop * fromTop) / (fall * fall);
}

/// In the order of `Ease`, where each has its in, out and in-out form.
constexpr std::array EaseFamilies{SineIn, QuadIn, CubicIn, ExpoIn, BackIn, ElasticIn, BounceIn};
static_assert(EaseFamilies.size() * 3 == static_cast<std::size_t>(Ease::InOutBounce));

} // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Math::Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = EaseFamilies.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Furrow::Animation
