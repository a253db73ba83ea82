/*
 * Carries a scene's ECS world from installation to teardown. CreateWorld builds the shared data
 * and four empty system groups, which the derived installer fills; Initialize starts them, the
 * tick methods and the gizmos signal run them, and OnDestroy ends them before the world is
 * emptied. CheckSystemOrder stands apart and compares the inputs and outputs that systems declare.
 */
#include "Infrastructure/Installers/GameInstaller.h"

#include <algorithm>

#include "Common/Audio/SoundsFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/GameEntityProvider.h"
#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Common/Ecs/SceneData.h"
#include "Engine/Base/Names.h"
#include "Engine/Di/Container.h"
#include "Engine/Render/Gizmos.h"

namespace Furrow {

void GameInstaller::CreateWorld(Di::Container& container) {
    // The container owns the world, and makes it before any service, so it outlasts every handle into it.
    container.Bind<Ecs::World>();
    auto& world = container.Resolve<Ecs::World>();

    // The derived installer picks the type. It must also have bound SharedDataProvider by now, as
    // the next line resolves it.
    _sharedData = CreateSharedData(world);
    container.Resolve<SharedDataProvider>().SetSharedData(_sharedData);
    container.Resolve<SoundsParentProvider>().Setup(_sharedData->SceneData->SoundsParent());
    container.BindInstance(*_sharedData->EventsBus);
    container.BindInstance(*_sharedData->SceneData);

    container.Bind<GameEntityProvider>();
    container.Resolve<GameEntityProvider>().SetEntity(EcsFactory::AddNewEntity<Game>(world));

    // The groups take the shared data by reference, so it has to exist first.
    for (auto* group : Groups()) *group = std::make_unique<Ecs::SystemGroup>(world, *_sharedData);
}

void GameInstaller::Initialize() {
    for (auto* group : Groups()) {
        if (*group) (*group)->Init();
    }
    // OnDestroy resets the groups but not this connection, hence the null test inside.
    _drawGizmos = Render::Gizmos::Current().OnDraw.Connect([this] {
        if (_onDrawGizmosSystems) _onDrawGizmosSystems->Run();
    });
}

void GameInstaller::Tick() {
    if (_updateSystems) _updateSystems->Run();
}

void GameInstaller::LateTick() {
    if (_lateUpdateSystems) _lateUpdateSystems->Run();
}

void GameInstaller::FixedTick() {
    if (_fixedUpdateSystems) _fixedUpdateSystems->Run();
}

void GameInstaller::OnDestroy() {
    OnPreDestroy();
    // Groups end while the world and the bus still work, as their systems may need both.
    for (auto* group : Groups()) {
        if (*group) (*group)->Destroy();
        group->reset();
    }
    // Null if CreateWorld never ran or if this is a second call.
    if (!_sharedData) return;
    // Both are emptied but stay in place, for the services that refer to them until the container goes.
    _sharedData->EventsBus->Destroy();
    _sharedData->World->Destroy();
    _sharedData.reset();
}

std::array<std::unique_ptr<Ecs::SystemGroup>*, 4> GameInstaller::Groups() {
    return {&_updateSystems, &_fixedUpdateSystems, &_lateUpdateSystems, &_onDrawGizmosSystems};
}

void GameInstaller::CheckSystemOrder(const Ecs::SystemGroup& group) {
    std::vector<const ISystemsOrderCheck*> systems;
    for (const auto& system : group.Systems()) {
        if (const auto* checked = dynamic_cast<const ISystemsOrderCheck*>(system.get())) systems.push_back(checked);
    }
    const auto nameOf = [](const ISystemsOrderCheck* system) { return TypeName(typeid(*system)); };
    const auto lists = [](const ISystemsOrderCheck::Types& types, const std::type_info* type) {
        return std::any_of(types.begin(), types.end(), [&](auto* listed) { return *listed == *type; });
    };

    for (auto system = systems.begin(); system != systems.end(); ++system) {
        for (const std::type_info* input : (*system)->InputTypes()) {
            // Marks the point just after `system`, so the search from the end covers later systems
            // only and finds the last writer. With A, B, C and A reading what C writes, it logs A
            // before C.
            const auto later = std::make_reverse_iterator(system + 1);
            const auto producer =
                std::find_if(systems.rbegin(), later, [&](auto* other) { return lists(other->OutputTypes(), input); });
            if (producer == later) continue;
            Log::Error("Invalid order: {} type {} before {}", nameOf(*system), TypeName(*input), nameOf(*producer));
        }
        for (const std::type_info* output : (*system)->OutputTypes()) {
            // The mirror search covers earlier systems, so the same pair is logged again from the
            // writer's side: C after A.
            const auto consumer =
                std::find_if(systems.begin(), system, [&](auto* other) { return lists(other->InputTypes(), output); });
            if (consumer == system) continue;
            Log::Error("Invalid order: {} type {} after {}", nameOf(*system), TypeName(*output), nameOf(*consumer));
        }
    }
}

} // namespace Furrow
