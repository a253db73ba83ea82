#pragma once

#include "Engine/Base/Random.h"

namespace Furrow::Playtest {

class Simulation;

/// Several fingers and a key at once, at random. All are let go at the end.
void RunMonkey(Simulation& game, RandomSource random, double seconds);

} // namespace Furrow::Playtest
