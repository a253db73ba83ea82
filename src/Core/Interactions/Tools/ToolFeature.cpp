/*
 * Lists the tool systems in an order that matters: a use is started, applied at its impact and
 * ended, and then the animation flags are cleared. The idle clock, the reasons for putting things
 * away and the visibility follow.
 */
#include "Core/Interactions/Tools/ToolFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Interactions/Tools/ToolHolsterSystems.h"
#include "Core/Interactions/Tools/ToolUseSystems.h"

namespace Furrow {

ToolFeature::ToolFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    systems.Add<StartUseToolSystem>();
    systems.Add<UseMiningToolSystem>();
    systems.Add<UseSeedingToolSystem>();
    systems.Add<UseDemolitionToolSystem>();
    systems.Add<EndUseToolSystem>();
    // Must stay behind the systems that read the flags, or they would miss the impact and the end.
    systems.Add<ResetToolAnimationEventsSystem>();

    // Stands before the two resets, so that a clock they reject is gone again before
    // HolsterToolAfkSystem counts it.
    systems.Add<StartToolAfkSystem>();
    systems.Add<ToolResetAfkSystem>();
    systems.Add<MiningToolResetAfkSystem>();
    systems.Add<HolsterToolAfkSystem>();
    systems.Add<HolsterDuringPlacementModeSystem>();
    systems.Add<HolsterProductSystem>();
    systems.Add<HolsterSeedingToolSystem>();
    // Comes after everything that may empty the hand.
    systems.Add<ToolVisibilitySystem>();
}

} // namespace Furrow
