#pragma once

#include <optional>

#include "Engine/Base/Math.h"

namespace Furrow {
class IBuildingShopItemConfig;
} // namespace Furrow

namespace Furrow::Playtest {

class Survey;

/// The point of the ground to aim at to build the item where the bot's plan of the farm has it. Nothing when all its
/// places are taken.
std::optional<Vec3> PlaceFor(const IBuildingShopItemConfig& item, const Survey& farm);

} // namespace Furrow::Playtest
