#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Common/Save/EntitySaveStates.h"

namespace Furrow {

/// Hit points, which survive a restart.
struct Health {
    float MaxHp = 0;
    HealthState* State = nullptr;

    float CurrentHp() const { return State->Current; }
    void SetCurrentHp(float value) { State->Current = value; }
    bool IsDied() const { return State->IsDied; }
    void SetIsDied(bool died) { State->IsDied = died; }
    /// From 0 to 1.
    float GetCurrentHealthPercent() const { return State->Current / MaxHp; }

    /// Does nothing for the dead.
    void SetValue(float newValue);
    void SetMaxHp(float newMaxHp);
    void Die() { SetIsDied(true); }
    void Respawn();
};

/// A negative value heals.
struct DamageRequest {
    PackedEntity From;
    PackedEntity To;
    float Value = 0;
};

/// The entity was hit in the last run of the damage feature.
struct WasDamage {
    PackedEntity From;
};

/// With no hit points left the object is marked dead, and stays.
struct DontDestroyFromHealthLost {};

/// False for an entity with no `Health`.
bool IsDead(PackedEntity entity);

} // namespace Furrow
