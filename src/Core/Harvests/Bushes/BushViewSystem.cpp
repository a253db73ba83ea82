/*
 * Switches each bush between its productive and exhausted nodes.
 */
#include "Core/Harvests/Bushes/BushViewSystem.h"

#include "Common/Utils/Helper.h"

namespace Furrow {

void BushViewSystem::Run() {
    for (auto [entity, view, cycles, growing] : _bushes) {
        // With a MaxValue of 3, two completed cycles and a finished third growth give 2 >= 2 and
        // true.
        const bool exhausted = cycles.State->CompletedGrowthCycles >= cycles.MaxValue - 1 && growing.State->Finished;
        Helper::SafeSetActive(view.ExhaustedViews, exhausted);
        Helper::SafeSetActive(view.ProductiveViews, !exhausted);
    }
}

} // namespace Furrow
