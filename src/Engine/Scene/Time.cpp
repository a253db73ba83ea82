/*
 * Answers from the current runtime's Timing, with the step's values while a fixed step runs;
 * without a runtime these calls throw.
 */
#include "Engine/Scene/Time.h"

#include "Engine/Scene/Runtime.h"

namespace Furrow::Time {
namespace {

Runtime::FrameTime& Timing() { return Runtime::Current().Timing; }

} // namespace

float DeltaTime() { return Timing().InFixedStep ? FixedDeltaTime : Timing().Delta; }
float UnscaledDeltaTime() { return Timing().UnscaledDelta; }
double Now() { return Timing().InFixedStep ? Timing().FixedNow : Timing().Now; }
double UnscaledNow() { return Timing().UnscaledNow; }
std::int64_t FrameCount() { return Timing().Frame; }

float FixedStepFraction() {
    // With Now at 0.05 and FixedNow at 0.04, the fraction is 0.5.
    return Math::Clamp01(static_cast<float>(Timing().Now - Timing().FixedNow) / FixedDeltaTime);
}

float Scale() { return Timing().Scale; }
// Negative and NaN scales become 0, so game time cannot run backwards.
void SetScale(float scale) { Timing().Scale = scale > 0 ? scale : 0; }

} // namespace Furrow::Time
