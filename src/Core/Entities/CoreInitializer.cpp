#include "Core/Entities/CoreInitializer.h"

#include "Core/AI/AILoaders.h"
#include "Core/Common/LifeTimeStateHolder.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/ProductStands/ProductStandLoader.h"
#include "Engine/Base/Log.h"
#include "Engine/Di/Container.h"

namespace Furrow {

template <class Initializer>
void CoreInitializer::Run(PackedEntity entity) {
    _container.Resolve<Initializer>().TryInitialize(entity, SavedStateOf(entity));
}

template <class Loader>
void CoreEntityLoader::Run() {
    Loader& loader = _container.Resolve<Loader>();
    // One kind of object that fails to load must not cost the player the rest of the farm.
    Log::Guard([&] { loader.Load(); });
}

void CoreInitializer::Initialize(PackedEntity entity) {
    _container.Resolve<LifeTimeStateHolderInitializer>().TryInitialize(entity);
    _container.Resolve<AIInitializer>().Initialize(entity);
    Run<ProductStandInitializer>(entity);
}

void CoreEntityLoader::Load() {
    Run<LifeTimeStateHolderLoader>();
    Run<AILoader>();
    Run<ProductStandLoader>();
}

} // namespace Furrow
