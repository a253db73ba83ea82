#pragma once

#include <string>

#include "Engine/Base/OrderedMap.h"

namespace Furrow {

/// Item id to count.
using ItemCounts = OrderedMap<std::string, double>;

} // namespace Furrow
