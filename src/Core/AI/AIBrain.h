#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EntityRecords.h"
#include "Core/AI/AIBehaviour.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// A walker's mind: of the behaviours that are possible, it runs the one with the best score.
struct AIBrain {
    /// This walker's own copies, since scorers remember things.
    std::vector<std::unique_ptr<AIBehaviourData>> BehaviourDatas;
    std::vector<std::unique_ptr<AIBehaviour>> Behaviours;
    std::vector<ICooldownAIBehaviour*> CooldownBehaviours;
    AIBehaviour* CurrentBehavior = nullptr;
};

class AIBrainComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    std::vector<std::unique_ptr<AIBehaviourData>> _behaviourDatas;
};

class AIBrainSystem final : public Ecs::IRunSystem {
public:
    explicit AIBrainSystem(Ecs::World& world) : _awake(world), _disabled(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<AIBrain>, Exc<DisabledTag>> _awake;
    Ecs::Filter<Inc<AIBrain, DisabledTag>> _disabled;
};

} // namespace Furrow
