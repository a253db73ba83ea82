/*
 * Runs one countdown for the whole map and asks the spreading service for a roll whenever it
 * reaches zero. Init works out what is left of the first delay from a start time kept in the map's
 * state. After that, Run refills the countdown with the check interval, or with the longer or
 * shorter rest once the last weed is gone.
 */
#include "Core/Harvests/Weeds/WeedSpreadingSystem.h"

#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameState.h"
#include "Common/TimeManager.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

WeedSpreadingSystem::WeedSpreadingSystem(Ecs::World& world, AssetProvider& assets, MapInfoProvider& map,
                                         WeedSpreadingUtilsService& spreading)
    : _holders(world), _settings(assets.Settings().HarvestSettings->WeedSpreadingSettings), _map(map),
      _spreading(spreading) {}

void WeedSpreadingSystem::Init() {
    auto& start = _map.MapState().WeedSpreadingInitialDelayStartTime;
    // Written only when absent, so a later session goes on with the same wait: of 60 seconds with
    // 45 passed, 15 are left.
    if (!start) start = TimeManager::Timestamp();
    // A clock that was set back must not make the wait longer than it was to begin with.
    const float left = _settings.InitialDelay - TimeManager::GetPassedTimeInSeconds(*start);
    _rollCooldown = Math::Clamp(left, 0.0f, _settings.InitialDelay);
    _canResetRollCooldown = HasAnyWeeds();
}

void WeedSpreadingSystem::Run() {
    // The flag remembers that there were weeds, so the rest starts once, on the change from some
    // to none. Without it a clean farm would refill the countdown at every run and never roll.
    if (_canResetRollCooldown && !HasAnyWeeds()) {
        _canResetRollCooldown = false;
        _rollCooldown = _settings.AfterCompleteWeedingDelay;
    }
    _rollCooldown -= Time::DeltaTime();
    if (_rollCooldown <= 0) {
        // A roll that grows nothing must not clear the flag while older weeds still stand.
        _canResetRollCooldown |= _spreading.Roll(1);
        _rollCooldown = _settings.CheckInterval;
    }
    if (_settings.Debug) Debug();
}

bool WeedSpreadingSystem::HasAnyWeeds() const {
    for (auto [entity, holder, object, reference] : _holders) {
        if (!holder.State->WeedStates.empty()) return true;
    }
    return false;
}

void WeedSpreadingSystem::Debug() {
    for (auto [entity, holder, object, reference] : _holders) {
        // Runs after the roll, so the chance shown already counts the weeds that came up in this
        // run.
        _holders.World().GetOrAdd<WeedSpreadingDebug>(entity).Probability =
            _spreading.GetProbability(*object.State, reference);
    }
    if (_settings.RollCooldownDebug) Log::Info("WeedSpreading: RollCooldown {0}", _rollCooldown);
}

} // namespace Furrow
