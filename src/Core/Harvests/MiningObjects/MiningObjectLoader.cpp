/*
 * Rebuilds the count of given products after a load, from the health that is left.
 */
#include "Core/Harvests/MiningObjects/MiningObjectLoader.h"

#include "Core/Damages/Health.h"
#include "Core/Entities/BindState.h"

namespace Furrow {

void MiningObjectInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) const {
    auto* mining = BindState<MiningObject>(entity, entityState);
    if (!mining) return;
    mining->GivenItemCountByIds.clear();
    const float healthLeft = entity.Get<Health>().GetCurrentHealthPercent();
    // The result is dropped on purpose: at half health, 5 of 10 units are marked as given and
    // nobody receives them.
    for (const ItemData& product : mining->Products) mining->TakeDue(product, healthLeft);
}

} // namespace Furrow
