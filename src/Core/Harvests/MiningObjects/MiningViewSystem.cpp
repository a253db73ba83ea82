/*
 * Picks the damage stage from the hit points lost; a dead object counts as wholly damaged.
 */
#include "Core/Harvests/MiningObjects/MiningViewSystem.h"

namespace Furrow {

void MiningViewSystem::Run() {
    for (auto [entity, view, health] : _shown) {
        const float damage = health.IsDied() ? health.MaxHp : health.MaxHp - health.CurrentHp();
        ViewHelper::UpdateView(*view.Stages, damage, health.MaxHp);
    }
}

} // namespace Furrow
