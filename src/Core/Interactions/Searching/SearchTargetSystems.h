#pragma once

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Core/Interactions/Searching/CameraRaycastData.h"
#include "Core/Interactions/Triggers/InteractTrigger.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CameraProvider;
class CharacterProvider;
class InteractTargetService;

/// The base of the three systems that find, from the player's camera ray, the triggers that could be used.
class SearchTargetLogicSystem : public Ecs::IRunSystem, public ISystemsOrderCheck {
public:
    SearchTargetLogicSystem(CharacterProvider& character, InteractTargetService& targets)
        : _character(character), _targets(targets) {}

    void Run() final;
    Types InputTypes() const final { return {&typeid(CameraRaycastData)}; }
    Types OutputTypes() const final { return {}; }

protected:
    virtual void Search(const CameraRaycastData& ray) = 0;
    void Register(PackedEntity owner, PackedEntity trigger, float score) const;

private:
    CharacterProvider& _character;
    InteractTargetService& _targets;
};

/// Takes whatever is in range and in front, the nearer and the more straight ahead the better.
class RangeSearchTargetLogicSystem final : public SearchTargetLogicSystem {
public:
    RangeSearchTargetLogicSystem(CharacterProvider& character, InteractTargetService& targets, Ecs::World& world)
        : SearchTargetLogicSystem(character, targets), _triggers(world) {}

private:
    void Search(const CameraRaycastData& ray) override;

    Ecs::Filter<Inc<InteractTrigger, RangeInteractSearchTargetLogicTag, InteractTriggerOwnerReference>> _triggers;
};

/// Takes what the ray hit. A bed and what grows on it count as one, so that the player need not aim between them.
class RaycastInteractSearchTargetLogicSystem final : public SearchTargetLogicSystem {
public:
    using SearchTargetLogicSystem::SearchTargetLogicSystem;

private:
    void Search(const CameraRaycastData& ray) override;
    void RegisterRelated(PackedEntity related, Vec3 eye, bool skipDistanceTest) const;
};

/// Takes what the ray hit, and whatever is close to the crosshair on the screen.
class ScreenSpaceInteractSearchTargetLogicSystem final : public SearchTargetLogicSystem {
public:
    ScreenSpaceInteractSearchTargetLogicSystem(CharacterProvider& character, InteractTargetService& targets,
                                               CameraProvider& camera, Ecs::World& world)
        : SearchTargetLogicSystem(character, targets), _camera(camera), _triggers(world) {}

private:
    void Search(const CameraRaycastData& ray) override;
    /// Nothing for a point that is out of reach, behind the eye or too far from the crosshair.
    std::optional<float> Score(Vec3 point, const CameraRaycastData& ray,
                               const ScreenSpaceSearchTargetLogicData& data) const;

    CameraProvider& _camera;
    Ecs::Filter<Inc<InteractTrigger, ScreenSpaceInteractSearchTargetLogicTag, InteractTriggerOwnerReference>> _triggers;
};

} // namespace Furrow
