#pragma once

#include <optional>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Save/EntitySaveStates.h"
#include "Common/Views/ViewStagesData.h"

namespace Furrow {

/// A timer that runs in game time until the object is ripe.
struct GrowingObject {
    /// In seconds.
    float GrowthTime = 0;
    GrowingState* State = nullptr;
    /// What `State` points to in a timer that is not saved.
    GrowingState UnsavedState;

    /// From 0 to 100.
    int GrownPercent() const;
    /// Sets the timer back; the tags are the caller's business.
    void Respawn();
};

/// A growing object has one of these two.
struct GrowingTag {};
struct EndGrowingTag {};

struct GrowingObjectView {
    Ref<Node> ChangeStageEffectDummy;
    const ViewStagesData* Stages = nullptr;
    /// The stage that was shown last; absent before the first.
    std::optional<int> MaxStageIndex;
};

namespace GrowingFactory {

/// Starts a timer that is not saved.
void RegisterGrowing(PackedEntity entity, float growthTime);

} // namespace GrowingFactory

} // namespace Furrow
