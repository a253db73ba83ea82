#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Random.h"

namespace Furrow::Safety {

/// The JSON text with a few values damaged: numbers made absurd, names and records mixed up with others of their kind,
/// pieces dropped or doubled. Random bytes seldom get past a parser; this always does. Throws `JsonError` for a text
/// that is not JSON.
std::string MutateJson(std::string_view text, RandomSource& random);

} // namespace Furrow::Safety
