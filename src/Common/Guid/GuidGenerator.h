#pragma once

#include <string>

#include "Engine/Base/Random.h"

namespace Furrow::GuidGenerator {

/// 36 lower-case characters, in groups of 8-4-4-4-12.
inline std::string GenerateGuid() { return GameRandom().NewGuid(); }

} // namespace Furrow::GuidGenerator
