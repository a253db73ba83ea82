/*
 * Seeds the save with starting weeds for holders that have no saved state yet.
 */
#include "Core/Harvests/Weeds/LoadMapWeedHolderService.h"

#include "Common/Guid/GuidGenerator.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"

namespace Furrow {

void LoadMapWeedHolderService::Load() {
    for (auto [entity, holder, guid, saved] : _holders) {
        // An existing state is left alone even if its list is empty, so weeds the player has
        // cleared do not come back.
        if (saved.EntityState->HasState<WeedsHolderState>()) continue;
        holder.State = &saved.EntityState->GetOrCreateState<WeedsHolderState>();
        SaveFirstWeeds(holder);
    }
}

void LoadMapWeedHolderService::SaveFirstWeeds(const WeedsHolder& holder) {
    for (int count = 0; count < holder.InitialWeedsCount; ++count) {
        const auto index = holder.GetRandomDummyIndex();
        // Stops early when no spot is offered, so a holder may get fewer than InitialWeedsCount.
        if (!index) return;
        const std::string guid = GuidGenerator::GenerateGuid();
        const Node& spot = holder.GetDummy(*index);
        _weeds.CreateRandomForSave(spot.Position(), spot.Rotation(), guid);
        // The weed and its record share one guid, by which CheckDestroyWeedSystem later finds the
        // record.
        holder.State->WeedStates.push_back({guid, *index});
    }
}

} // namespace Furrow
