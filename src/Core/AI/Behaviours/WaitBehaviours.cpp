/*
 * Makes walkers stand for a while: a plain timed wait, an appearance that is played once, and a
 * stop at a roaming waypoint. Play fires an animator trigger and starts a timer, and DoUpdate
 * reports Running until that timer ends. The data classes further down build the matching
 * behaviour and read its settings.
 */
#include "Core/AI/AIRoaming.h"
#include "Core/AI/Behaviours/BehaviourDatas.h"
#include "Core/AI/Behaviours/WalkerBehaviour.h"
#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Behaviours {
namespace {

template <class Data>
class StandingBehaviour : public WalkerBehaviour<Data> {
public:
    using WalkerBehaviour<Data>::WalkerBehaviour;

    AIBehaviourState DoUpdate(float delta) final {
        return _wait.TryUpdateWait(delta) ? AIBehaviourState::Running : AIBehaviourState::Success;
    }

protected:
    void StandFor(float seconds) {
        this->SetTrigger(this->_data.TriggerName);
        this->StartWait(_wait, seconds);
    }

    WaitTimeLogic _wait;
};

class WaitBehaviour final : public StandingBehaviour<Wait> {
public:
    using StandingBehaviour::StandingBehaviour;

    std::string_view Name() const override { return "Wait"; }
    bool IsAvailable() const override { return true; }
    void Play() override { StandFor(_data.WaitTime); }
    void Stop() override {}
};

class AppearanceBehaviour final : public StandingBehaviour<Appearance> {
public:
    using StandingBehaviour::StandingBehaviour;

    std::string_view Name() const override { return "Appearance"; }
    bool IsAvailable() const override { return !_wasPlayed; }
    void Play() override { StandFor(_data.WaitTime); }
    // An appearance stopped while its timer still runs does not count as played and stays
    // available; one whose timer has ended is not offered again.
    void Stop() override { _wasPlayed = !_wait.IsWait(); }

private:
    bool _wasPlayed = false;
};

class RoamingWaitBehaviour final : public StandingBehaviour<RoamingWait> {
public:
    using StandingBehaviour::StandingBehaviour;

    std::string_view Name() const override { return "RoamingWait"; }

    bool IsAvailable() const override {
        const auto* roaming = PackedEntity.Find<AIRoaming>();
        // The pointer checks come first, so a walker with no AIRoaming or no waypoint is simply
        // unavailable.
        return roaming && roaming->CurrentWaypoint && IsNear(roaming->CurrentWaypoint->Position(), roaming->NearRadius);
    }

    void Play() override {
        // Dereferenced without a check, so Play must follow an IsAvailable that returned true.
        const Node& waypoint = *PackedEntity.Get<AIRoaming>().CurrentWaypoint;
        // A point well ahead of the waypoint, not the waypoint itself, because the walker may
        // stand anywhere within NearRadius of it. A waypoint at (0, 0, 0) facing (0, 0, 1) gives
        // (0, 0, 10).
        PackedEntity.GetOrCreate<AIRotationTarget>().TargetPoint = waypoint.Position() + waypoint.Forward() * 10.0f;
        StandFor(GameRandom().Range(_data.MinWaitTime, _data.MaxWaitTime));
    }

    // Without this the walker would keep its rotation target after the wait.
    void Stop() override { PackedEntity.Del<AIRotationTarget>(); }
};

} // namespace

std::unique_ptr<AIBehaviour> Wait::CreateBehaviour(PackedEntity walker) const {
    return std::make_unique<WaitBehaviour>(*this, walker);
}

void Wait::Fields(FieldVisitor& field) {
    AIBehaviourData::Fields(field);
    field("TriggerName", TriggerName);
    field("WaitTime", WaitTime);
}

std::unique_ptr<AIBehaviour> Appearance::CreateBehaviour(PackedEntity walker) const {
    return std::make_unique<AppearanceBehaviour>(*this, walker);
}

void Appearance::Fields(FieldVisitor& field) {
    AIBehaviourData::Fields(field);
    field("TriggerName", TriggerName);
    field("WaitTime", WaitTime);
}

std::unique_ptr<AIBehaviour> RoamingWait::CreateBehaviour(PackedEntity walker) const {
    return std::make_unique<RoamingWaitBehaviour>(*this, walker);
}

void RoamingWait::Fields(FieldVisitor& field) {
    AIBehaviourData::Fields(field);
    field("TriggerName", TriggerName);
    field("MinWaitTime", MinWaitTime);
    field("MaxWaitTime", MaxWaitTime);
}

} // namespace Furrow::Behaviours
