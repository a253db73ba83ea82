#pragma once

#include <cstdint>

/// Frame time, in seconds. The wall clock is in `Engine/Base/Clock.h`.
namespace Furrow::Time {

inline constexpr float FixedDeltaTime = 0.02f;
/// A longer frame counts as this long in game time.
inline constexpr float MaxDeltaTime = 1.0f / 3;

/// The frame's game time; inside a fixed step, the step's.
float DeltaTime();
float UnscaledDeltaTime();
/// Game time since the start; inside a fixed step, the step's.
double Now();
double UnscaledNow();
std::int64_t FrameCount();
/// How far the frame lies past the last fixed step, from 0 to 1.
float FixedStepFraction();

float Scale();
/// Takes effect in the next frame.
void SetScale(float scale);

} // namespace Furrow::Time
