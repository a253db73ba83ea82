#include "Common/Ecs/Timing/ScalerSystem.h"

#include "Engine/Scene/Time.h"

namespace Furrow {

void ScalerSystem::Run() {
    for (auto [entity, scaler] : _scalers) {
        if (scaler.Transform) {
            scaler.CurrentScaleTime += Time::DeltaTime();
            const bool ended = scaler.ScaleTime <= scaler.CurrentScaleTime;
            const float progress = ended ? 1 : scaler.CurrentScaleTime / scaler.ScaleTime;
            scaler.Transform->SetLocalScale(Math::Lerp(scaler.FromScale, scaler.ToScale, progress));
            if (!ended) continue;
            // Before the scaler goes, since it may be the entity's last record.
            _world.GetOrAdd<OnEndScale>(entity);
        }
        _world.Del<Scaler>(entity);
    }
}

} // namespace Furrow
