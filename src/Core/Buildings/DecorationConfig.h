#pragma once

#include "Core/Harvests/BuildingShops/PlaceableItemConfig.h"

namespace Furrow {

/// A shop item whose template says all the rest: a bench, but also a bed or a stand.
class DecorationConfig final : public PlaceableItemConfig {};

} // namespace Furrow
