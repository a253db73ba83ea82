#pragma once

#include <span>

#include "Common/Inventories/ItemData.h"
#include "Common/Rewards/RewardData.h"

namespace Furrow {

/// What the rewards that are made of items have in common.
namespace ItemRewards {

/// Raises the player's saved and visible counts at once, with no flight.
void Give(std::span<const ItemData> items, Di::Container& container, const RewardContext* context);
/// A cell for each item that can be shown in one.
std::vector<RewardViewData> Views(std::span<const ItemData> items);

} // namespace ItemRewards

} // namespace Furrow
