#pragma once

#include <memory>

#include "Common/Ecs/Events/EventsBus.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

class SceneData;

/// What all the systems of a scene have in common. The scene container also binds each piece by its own type, so
/// a system that needs only the world or the bus asks for just that.
struct SharedData {
    virtual ~SharedData() = default;

    Ecs::World* World = nullptr;
    std::unique_ptr<Furrow::EventsBus> EventsBus;
    Ref<Furrow::SceneData> SceneData;
};

/// Hands the scene's shared data to services.
class SharedDataProvider {
public:
    Furrow::SharedData& SharedData() const { return *_sharedData; }
    Ecs::World& World() const { return *_sharedData->World; }
    void SetSharedData(std::shared_ptr<Furrow::SharedData> sharedData) { _sharedData = std::move(sharedData); }

private:
    std::shared_ptr<Furrow::SharedData> _sharedData;
};

} // namespace Furrow
