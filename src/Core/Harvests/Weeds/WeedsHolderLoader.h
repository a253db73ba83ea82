/*
 * Plugs the restoring of weed links into the shared state loader. The initializer does the work
 * for one entity, and the loader adds nothing but the inherited constructors.
 */
#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"

namespace Furrow {

class EntityRegistryService;

/// Stands a holder's saved weeds on their spots again.
class WeedsHolderInitializer {
public:
    explicit WeedsHolderInitializer(EntityRegistryService& registry) : _registry(registry) {}
    // Needs weeds that are registered but not yet linked to a holder.
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;

private:
    EntityRegistryService& _registry;
};

class WeedsHolderLoader final : public StateLoader<WeedsHolderInitializer, WeedsHolder> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow
