/*
 * Runs growth, stands and weeds first, and the views of bushes and mining objects last.
 */
#include "Infrastructure/Installers/Features/HarvestFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Harvests/Bushes/BushViewSystem.h"
#include "Core/Harvests/GrowingObjects/GrowingFeature.h"
#include "Core/Harvests/MiningObjects/MiningViewSystem.h"
#include "Core/Harvests/ProductStands/ProductStandFeature.h"
#include "Core/Harvests/Weeds/WeedSpreadingSystem.h"

namespace Furrow {

HarvestFeature::HarvestFeature(ISystemFactory& factory) {
    // Views follow the logic so that they can show this pass's changes, not the previous one's.
    ProxyFeature(*this, factory)
        .Add<GrowingFeature>()
        .Add<ProductStandFeature>()
        .Add<WeedSpreadingSystem>()
        .Add<BushViewSystem>()
        .Add<MiningViewSystem>();
}

} // namespace Furrow
