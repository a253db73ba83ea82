/*
 * Gives walker behaviours their shared steps: firing animation triggers, testing distances,
 * setting or removing a movement target and restarting timers. A derived class calls WalkTo from
 * its update until it reports Success, and StopWalking when it stops.
 */
#pragma once

#include "Common/Ecs/Animators/AnimatorHolder.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Utils/AIUtils.h"
#include "Common/Utils/WaitTimeLogic.h"
#include "Core/AI/AIAgentMovement.h"
#include "Core/AI/AIBehaviour.h"
#include "Engine/Animation/Animator.h"

namespace Furrow::Behaviours {

/// What the kinds of behaviour have in common.
template <class Data>
class WalkerBehaviour : public AIBehaviour {
public:
    WalkerBehaviour(const Data& data, Furrow::PackedEntity walker) : AIBehaviour(data, walker), _data(data) {}

protected:
    void SetTrigger(const std::string& name) const {
        const auto* holder = PackedEntity.template Find<AnimatorHolder>();
        // A walker without an animator, or settings with an empty trigger name, just plays no
        // animation.
        if (holder && holder->Animator && !name.empty()) holder->Animator->SetTrigger(name);
    }

    bool IsNear(Vec3 point, float radius) const {
        return AIUtils::IsNear(PackedEntity.template Get<SceneNodeComponent>().SceneNode->Position(), point, radius);
    }

    AIBehaviourState WalkTo(Vec3 point, float nearRadius) const {
        // Arriving does not remove the target set by earlier calls; StopWalking does that.
        if (IsNear(point, nearRadius)) return AIBehaviourState::Success;
        PackedEntity.template GetOrCreate<AIMovementTarget>().TargetPoint = point;
        return AIBehaviourState::Running;
    }

    void StopWalking() const { PackedEntity.template Del<AIMovementTarget>(); }

    static void StartWait(WaitTimeLogic& wait, float seconds) {
        wait.Clear();
        wait.SetMaxWaitTime(seconds);
        wait.Start();
    }

    // Refers to the settings object, which must outlive the behaviour.
    const Data& _data;
};

} // namespace Furrow::Behaviours
