#pragma once

#include <optional>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class AssetProvider;
class CoreFactory;

struct CreateDropItemRequest {
    Furrow::ItemData ItemData;
    Vec3 StartPoint;
    /// The settings' force when absent.
    std::optional<float> Force;
    /// What the drop passes through at first, as a rule the thing it came out of.
    PackedEntity IgnoreCollidersEntity;
    Quat FromRotation;
    /// The collector whose saved count already holds the item; any collector when there is none.
    PackedEntity CreditedTo;
};

/// Throws items into the world, to be collected after a short while.
class DropsFactory {
public:
    DropsFactory(AssetProvider& assets, CoreFactory& coreFactory) : _assets(assets), _coreFactory(coreFactory) {}

    /// Does nothing, and gives false, for an item that has no object to drop.
    bool Create(const CreateDropItemRequest& request);

private:
    AssetProvider& _assets;
    CoreFactory& _coreFactory;
};

} // namespace Furrow
