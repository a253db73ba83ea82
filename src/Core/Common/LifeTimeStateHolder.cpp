/*
 * Keeps an entity's remaining life time in its saved record: the initializer copies the record
 * into `LifeTime`, and the system copies `LifeTime` back in each run.
 */
#include "Core/Common/LifeTimeStateHolder.h"

#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/EntityStateHolder.h"

namespace Furrow {

void LifeTimeStateHolderInitializer::TryInitialize(PackedEntity entity) {
    auto* holder = entity.Find<LifeTimeStateHolder>();
    const EntityState* state = SavedStateOf(entity);
    if (!holder || !state) return;
    holder->State = state->TryGetState<LifeTimeState>();
    // With no saved life time the pointer stays null, so no `LifeTime` is added here and the
    // system writes nothing.
    if (holder->State) entity.GetOrCreate<LifeTime>().Value = holder->State->TimeLeft;
}

void LifeTimeStateHolderLoader::Load() {
    for (const Ecs::Entity entity : _holders.Entities()) _initializer.TryInitialize(_holders.World().Pack(entity));
}

void LifeTimeStateHolderSystem::Run() {
    for (auto [entity, holder, lifeTime] : _holders) {
        if (holder.State) holder.State->TimeLeft = lifeTime.Value;
    }
}

} // namespace Furrow
