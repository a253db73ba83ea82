/*
 * Changes hit points in the `HealthState` that `Health` points to, so `State` must be bound first.
 */
#include "Core/Damages/Health.h"

#include <algorithm>

namespace Furrow {

void Health::SetValue(float newValue) {
    if (!IsDied()) State->Current = newValue;
}

void Health::SetMaxHp(float newMaxHp) {
    if (MaxHp == newMaxHp) return;
    MaxHp = newMaxHp;
    // A lower maximum cuts the current points, but a higher one does not heal: 80 of 100 becomes
    // 50 of 50, then 50 of 100.
    State->Current = std::min(State->Current, newMaxHp);
}

void Health::Respawn() {
    State->IsDied = false;
    State->Current = MaxHp;
}

bool IsDead(PackedEntity entity) {
    const auto* health = entity.Find<Health>();
    return health && health->IsDied();
}

} // namespace Furrow
