#pragma once

#include <cstddef>

namespace Furrow::Bench {

/// How often this program has called `operator new`.
std::size_t AllocationCount();

} // namespace Furrow::Bench
