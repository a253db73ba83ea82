#pragma once

namespace Furrow::Animation {

/// The shape of a movement over its time. `In` starts gently and `Out` ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at or before a progress of 0 and exactly 1 from 1 on. `Back` and `Elastic` overshoot in between.
float Evaluate(Ease ease, float progress);

} // namespace Furrow::Animation
