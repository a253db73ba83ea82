#pragma once

#include <string>

#include "Engine/Content/Prefab.h"

namespace Furrow {

class PlacementHologramComponent;
struct PrefabDataType;

/// An item config whose object can be placed on a grid.
class IPlaceableObjectConfig {
public:
    virtual ~IPlaceableObjectConfig() = default;

    virtual const std::string& Title() const = 0;
    /// When this is empty, a copy of the object itself is the hologram.
    virtual Prefab<PlacementHologramComponent> OverrideHologramPrefab() const = 0;
    virtual const PrefabDataType& PrefabType() const = 0;
};

} // namespace Furrow
