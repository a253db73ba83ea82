/*
 * Registers the growth systems in the order that a bare harvest passes through them: end the
 * cycle, allow the next, start it, run the timer, show the stage.
 */
#include "Core/Harvests/GrowingObjects/GrowingFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Harvests/GrowingObjects/GrowingSystems.h"
#include "Core/Harvests/GrowingObjects/GrowthCycleSystems.h"

namespace Furrow {

GrowingFeature::GrowingFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory)
        .Add<EndGrowthCycleSystem>()
        .Add<CanStartNewGrowthCycleSystem>()
        .Add<StartNewGrowthCycleSystem>()
        .Add<GrowingSystem>()
        .Add<GrowingViewSystem>();
}

} // namespace Furrow
