/*
 * Chooses and runs one behaviour per walker each frame. Cooldowns advance first, then the
 * available behaviours are scored, the best replaces the current one if it differs, and the winner
 * is updated. A disabled walker only has its cooldowns advanced and its behaviour stopped.
 */
#include "Core/AI/AIBrain.h"

#include <algorithm>
#include <limits>

#include "Common/Utils/WaitTimeLogic.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

void AdvanceCooldowns(AIBrain& brain, float delta) {
    for (ICooldownAIBehaviour* behaviour : brain.CooldownBehaviours) behaviour->CooldownLogic().TryUpdateWait(delta);
}

/// On a tie, the earlier one.
AIBehaviour* FindBestBehaviour(AIBrain& brain) {
    AIBehaviour* best = nullptr;
    // The lowest float, so that a behaviour with a negative total can still win when nothing
    // better is available.
    float bestScore = std::numeric_limits<float>::lowest();
    for (const auto& behaviour : brain.Behaviours) {
        if (!behaviour->IsAvailable()) continue;
        behaviour->Score = 0;
        for (const auto& scorer : behaviour->Scorers())
            behaviour->Score += scorer->CalculateScore(behaviour->PackedEntity);
        // Written as a negation so that a NaN total is passed over too.
        if (!(behaviour->Score > bestScore)) continue;
        best = behaviour.get();
        bestScore = behaviour->Score;
    }
    return best;
}

void SwitchBehaviour(AIBrain& brain, AIBehaviour* next) {
    if (brain.CurrentBehavior == next) return;
    // The old behaviour stops before the new one plays, which keeps each Play paired with one
    // Stop.
    if (brain.CurrentBehavior) brain.CurrentBehavior->Stop();
    brain.CurrentBehavior = next;
    if (next) next->Play();
}

} // namespace

void AIBrainComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    Codec<decltype(_behaviourDatas)>::Copy(world.Add<AIBrain>(entity).BehaviourDatas, _behaviourDatas);
}

void AIBrainComponent::Fields(FieldVisitor& field) {
    field("BehaviourDatas", _behaviourDatas);
    field.Require(std::find(_behaviourDatas.begin(), _behaviourDatas.end(), nullptr) == _behaviourDatas.end(),
                  "a behaviour must not be null");
}

void AIBrainSystem::Run() {
    const float delta = Time::DeltaTime();
    for (auto [entity, brain] : _awake) {
        AdvanceCooldowns(brain, delta);
        SwitchBehaviour(brain, FindBestBehaviour(brain));
        const bool hasEnded =
            brain.CurrentBehavior && brain.CurrentBehavior->DoUpdate(delta) != AIBehaviourState::Running;
        // Clearing the current behaviour lets the same one win the next frame and be played
        // afresh, instead of counting as unchanged.
        if (hasEnded) SwitchBehaviour(brain, nullptr);
    }
    for (auto [entity, brain] : _disabled) {
        AdvanceCooldowns(brain, delta);
        SwitchBehaviour(brain, nullptr);
    }
}

} // namespace Furrow
