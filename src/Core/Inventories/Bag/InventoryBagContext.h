#pragma once

#include <optional>

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

enum class GardenBedType;
enum class ProductStandType;

/// The bed or the stand that the bag was opened for.
struct InventoryBagContext {
    std::optional<GardenBedType> TargetGardenBedType;
    std::optional<ProductStandType> TargetProductStandType;
    PackedEntity TargetEntity;
};

} // namespace Furrow
