#pragma once

#include <cstddef>
#include <vector>

#include "Common/Inventories/ItemData.h"

namespace Furrow {

namespace RewardUtils {

/// Each piece becomes an object in the world, and a save may hold any count.
inline constexpr std::size_t MaxPieces = 400;

/// Pieces of at most the config's `MaxSplitItemValue`, except that piece number `MaxPieces` carries all the rest.
std::vector<ItemData> SplitItems(const ItemData& item);

} // namespace RewardUtils

} // namespace Furrow
