/*
 * Unlinks a doomed plant from its bed and requests the harvest effect at the bed's effect node.
 */
#include "Core/Harvests/GardenBeds/CheckDestroyGardenBedProductSystem.h"

#include "Core/Harvests/HarvestSettings.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void CheckDestroyGardenBedProductSystem::Run() {
    for (auto [entity, reference] : _doomed) {
        const auto* bed = reference.Entity.Find<GardenBed>();
        // If the bed itself is gone, there is nothing to free.
        if (!bed) continue;
        // The saved id and the live reference go together: the id alone would make the next load
        // look for the plant, and the reference alone would keep IsFreeForPlanting false.
        bed->State->ProductId = "";
        reference.Entity.Del<GardenBedProductReference>();
        EffectRequests::SpawnEffectRequest(_doomed.World(), _assets.Settings().HarvestSettings->HarvestEffectData,
                                           bed->HarvestEffectDummy->Position(), bed->HarvestEffectDummy->Rotation());
    }
}

} // namespace Furrow
