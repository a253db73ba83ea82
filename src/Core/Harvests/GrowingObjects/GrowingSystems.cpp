/*
 * Advances the growth timers and turns them into visible stages. GrowingSystem marks a timer as
 * finished and swaps its tag, and GrowingViewSystem then reads the same state.
 */
#include "Core/Harvests/GrowingObjects/GrowingSystems.h"

#include "Core/Harvests/HarvestSettings.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void GrowingSystem::Run() {
    const float passed = Time::DeltaTime();
    for (auto [entity, growing] : _growing) {
        growing.State->CurrentGrowingTime += passed;
        if (growing.State->CurrentGrowingTime < growing.GrowthTime) continue;
        growing.State->Finished = true;
        // Without GrowingTag the object leaves this filter, so a ripe timer stops counting.
        _growing.World().Del<GrowingTag>(entity);
        _growing.World().GetOrAdd<EndGrowingTag>(entity);
    }
}

void GrowingViewSystem::Run() {
    for (auto [entity, view, growing] : _shown) {
        const float grown = growing.State->Finished ? growing.GrowthTime : growing.State->CurrentGrowingTime;
        const int stage = ViewHelper::UpdateView(*view.Stages, grown, growing.GrowthTime);
        const int lastStage = static_cast<int>(view.Stages->StageDatas.size()) - 1;
        // With four stages the step from 1 to 2 gives a puff, but 2 to 3 does not, as 3 is the
        // last. The first stage shown gives none either, since there is nothing to compare it
        // with.
        if (view.MaxStageIndex && *view.MaxStageIndex < stage && stage != lastStage) {
            const Node& place = *view.ChangeStageEffectDummy;
            EffectRequests::SpawnEffectRequest(_shown.World(),
                                               _assets.Settings().HarvestSettings->ChangeGrowthStageEffectData,
                                               place.Position(), place.Rotation());
        }
        // Follows the stage down as well, so a new cycle can puff again.
        view.MaxStageIndex = stage;
    }
}

} // namespace Furrow
