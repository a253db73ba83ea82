/*
 * Puts the stand systems into one feature, added in the order stocking, starting a sale, selling,
 * the two payouts and the view. The payout systems look for different markers, and
 * ProfitCollection::Start sets one of them on a box.
 */
#include "Core/Harvests/ProductStands/ProductStandFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Harvests/ProductStands/AddingProductToStandSystem.h"
#include "Core/Harvests/ProductStands/CollectingProfitSystems.h"
#include "Core/Harvests/ProductStands/ProductStandSellSystems.h"
#include "Core/Harvests/ProductStands/ProductStandViewSystem.h"

namespace Furrow {

ProductStandFeature::ProductStandFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory)
        .Add<AddingProductToStandSystem>()
        .Add<ProductStandStartSellSystem>()
        .Add<ProductStandSellSystem>()
        .Add<CollectingProfitRealViewProductStandSystem>()
        .Add<CollectingProfitProductStandSystem>()
        .Add<ProductStandViewSystem>();
}

} // namespace Furrow
