#pragma once

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Core/Characters/Character.h"
#include "Core/Interactions/Searching/CameraRaycastData.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class ObjectPlacementModeService;
class SceneData;
class UIMainService;

/// Finds what lies under the crosshair. The ray stops at whatever would stop the player, and at the layer "Interact".
class CameraRaycastSystem final : public Ecs::IRunSystem, public ISystemsOrderCheck {
public:
    static constexpr float RaycastLenght = 1000;

    CameraRaycastSystem(Ecs::World& world, SceneData& scene, UIMainService& windows,
                        ObjectPlacementModeService& placement);

    void Run() override;
    Types InputTypes() const override { return {}; }
    Types OutputTypes() const override { return {&typeid(CameraRaycastData)}; }

private:
    CameraRaycastData CastFrom(const Node& eye) const;

    SceneData& _scene;
    UIMainService& _windows;
    ObjectPlacementModeService& _placement;
    Ecs::Filter<Inc<Character>> _characters;
    LayerMask _mask;
};

} // namespace Furrow
