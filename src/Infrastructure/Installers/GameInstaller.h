#pragma once

#include <array>
#include <memory>

#include "Common/Ecs/SharedData.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/Roles.h"
#include "Engine/Ecs/SystemGroup.h"

namespace Furrow {

/// The part of a scene's installer that makes the world and its four groups of systems, runs them and ends them.
class GameInstaller : public Di::Installer,
                      public Di::IInitializable,
                      public Di::ITickable,
                      public Di::ILateTickable,
                      public Di::IFixedTickable {
public:
    void Initialize() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;

    // These exist from the installation until the scene goes.
    Ecs::SystemGroup& UpdateSystems() { return *_updateSystems; }
    Ecs::SystemGroup& FixedUpdateSystems() { return *_fixedUpdateSystems; }
    Ecs::SystemGroup& LateUpdateSystems() { return *_lateUpdateSystems; }
    Ecs::SystemGroup& OnDrawGizmosSystems() { return *_onDrawGizmosSystems; }

    /// Logs an error for each `ISystemsOrderCheck` that reads a record before the last system to write it has run.
    static void CheckSystemOrder(const Ecs::SystemGroup& group);

protected:
    /// Also binds the world, the events bus, the scene data and the `GameEntityProvider`.
    void CreateWorld(Di::Container& container);

    virtual std::shared_ptr<SharedData> CreateSharedData(Ecs::World& world) = 0;
    virtual void SetupSystems(Di::Container& container) = 0;
    virtual void OnPreDestroy() {}

private:
    void OnDestroy() override;
    std::array<std::unique_ptr<Ecs::SystemGroup>*, 4> Groups();

    std::shared_ptr<SharedData> _sharedData;
    std::unique_ptr<Ecs::SystemGroup> _updateSystems;
    std::unique_ptr<Ecs::SystemGroup> _fixedUpdateSystems;
    std::unique_ptr<Ecs::SystemGroup> _lateUpdateSystems;
    std::unique_ptr<Ecs::SystemGroup> _onDrawGizmosSystems;
    Subscription _drawGizmos;
};

} // namespace Furrow
