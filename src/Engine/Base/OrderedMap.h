#pragma once

#include <vector>

#include <tsl/ordered_map.h>

namespace Furrow {

/// A hash map that is walked in the order of insertion. Inserting moves the values, and erasing takes linear time.
/// Walking gives constant values: change one through `at`, `operator[]` or an iterator's `value()`.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

} // namespace Furrow
