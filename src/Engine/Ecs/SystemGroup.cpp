/*
 * Runs systems in the order they were added and tears them down in reverse. `Add` picks out the
 * run systems once, and every step goes through `RunStep`, which logs a `std::exception` and
 * returns.
 */
#include "Engine/Ecs/SystemGroup.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"

namespace Furrow::Ecs {
namespace {

template <class System>
void RunStep(System* system, void (System::*step)()) {
    try {
        // Null when the system does not have this role.
        if (system) (system->*step)();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", TypeName(typeid(*system)), failure.what());
    }
}

} // namespace

SystemGroup& SystemGroup::Add(std::unique_ptr<ISystem> system) {
    if (auto* runs = dynamic_cast<IRunSystem*>(system.get())) _runSystems.push_back(runs);
    _systems.push_back(std::move(system));
    return *this;
}

void SystemGroup::Init() {
    for (const auto& system : _systems) RunStep(dynamic_cast<IInitSystem*>(system.get()), &IInitSystem::Init);
}

void SystemGroup::Run() {
    for (IRunSystem* system : _runSystems) RunStep(system, &IRunSystem::Run);
}

void SystemGroup::Destroy() {
    // Goes first, so that a `Run` called from a destroy step cannot reach a system already torn
    // down.
    _runSystems.clear();
    for (auto system = _systems.rbegin(); system != _systems.rend(); ++system) {
        RunStep(dynamic_cast<IDestroySystem*>(system->get()), &IDestroySystem::Destroy);
    }
    _systems.clear();
}

} // namespace Furrow::Ecs
