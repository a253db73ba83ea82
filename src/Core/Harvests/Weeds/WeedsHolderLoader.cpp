/*
 * Rebuilds a holder's live links from its saved entries. Each entry's weed is looked up by id, so
 * the weeds must be in the registry beforehand.
 */
#include "Core/Harvests/Weeds/WeedsHolderLoader.h"

#include <utility>

#include "Core/Entities/BindState.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Engine/Base/Log.h"

namespace Furrow {

void WeedsHolderInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    auto* holder = BindState<WeedsHolder>(entity, entityState);
    if (!holder) return;
    holder->WeedEntities.clear();
    // The saved list is taken out whole and refilled with the entries that still hold, so the loop
    // never changes what it walks over.
    for (const WeedsHolderWeedState& saved : std::exchange(holder->State->WeedStates, {})) {
        const PackedEntity weed = _registry.Find(saved.WeedGuidId);
        // A weed that is already linked is refused, so an id listed twice is mounted once.
        if (!weed.Has<Weed>() || weed.Has<WeedHolderReference>()) {
            Log::Warning("The saved weed {} is gone, so its spot is free again", saved.WeedGuidId.c_str());
            continue;
        }
        holder->State->WeedStates.push_back(saved);
        WeedsFactory::ConnectWeedWithHolder(weed, entity, saved.DummyIndex);
    }
}

} // namespace Furrow
