#pragma once

#include "Common/Save/EntitySaveStates.h"

namespace Furrow {

/// An object that grows again after a harvest, so many times in all.
struct GrowthCycles {
    int MaxValue = 0;
    GrowthCyclesState* State = nullptr;

    bool IsSpent() const { return State->CompletedGrowthCycles >= MaxValue; }
};

/// A cycle is under way: the object is growing, ripe, or being harvested.
struct GrowthCycleProcessingTag {};
/// The harvest is complete. A spent object keeps this for good.
struct GrowthCycleEndedTag {};
struct CanStartNewGrowthCycleTag {};

} // namespace Furrow
