/*
 * Turns draws from the game's generator into a coin flip, a randomly rounded number and a weighted
 * index, and seeds a separate source from the clock.
 */
#include "Common/Utils/RandomUtils.h"

#include <cmath>

#include "Common/TimeManager.h"

namespace Furrow::RandomUtils {

bool RandomBool() { return GameRandom().Range(0, 2) == 0; }

int RoundRandom(float value) {
    // The floor also suits negative values: -1.25 gives -2, leaving a 0.75 chance of -1.
    const float whole = std::floor(value);
    return Math::ToInt(GameRandom().Value() < value - whole ? whole + 1 : whole);
}

int GetRandomIndexByWeight(std::span<const float> weights) {
    return static_cast<int>(Detail::DrawByWeight(weights, [](float weight) { return weight; }).value_or(0));
}

RandomSource Detail::SourceSeededByTime() {
    return RandomSource(static_cast<std::uint32_t>(TimeManager::LocalTicks()));
}

} // namespace Furrow::RandomUtils
