/*
 * Turns damage requests into lost hit points, and lost hit points into death. `DamageSystem` marks
 * what it hits with `WasDamage`, and `HealthLossCheckSystem` looks only at marked entities, so it
 * has to run while the marks are there.
 */
#include "Core/Damages/DamageSystems.h"

#include "Common/Ecs/EntityRecords.h"

namespace Furrow {

void DamageSystem::Run() {
    for (auto [entity, request] : _requests) {
        if (auto* health = request.To.Find<Health>()) {
            // Held in range at both ends: 30 damage to 20 points leaves 0, and -30 to 80 of 100
            // gives 100.
            health->SetValue(Math::Clamp(health->CurrentHp() - request.Value, 0.0f, health->MaxHp));
            request.To.GetOrCreate<WasDamage>().From = request.From;
        }
        _requests.World().Delete(entity);
    }
}

void HealthLossCheckSystem::Run() {
    Ecs::World& world = _damaged.World();
    for (auto [entity, health, damage] : _damaged) {
        if (health.IsDied() || health.CurrentHp() > 0) continue;
        health.Die();
        if (!world.Has<DontDestroyFromHealthLost>(entity)) world.GetOrAdd<Destroy>(entity);
    }
}

} // namespace Furrow
