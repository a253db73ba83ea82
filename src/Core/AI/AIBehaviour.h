#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class AIBehaviour;
class WaitTimeLogic;

/// One term of a behaviour's score.
class AIScorer : public ContentObject {
public:
    const AIBehaviour* Behaviour = nullptr;

    void SetBehavior(const AIBehaviour& behaviour) { Behaviour = &behaviour; }
    virtual std::string_view Name() const = 0;
    virtual float CalculateScore(PackedEntity walker) = 0;
};

/// A behaviour as content describes it.
class AIBehaviourData : public ContentObject {
public:
    std::vector<std::unique_ptr<AIScorer>> Scorers;

    /// The data must outlive the behaviour.
    virtual std::unique_ptr<AIBehaviour> CreateBehaviour(PackedEntity walker) const = 0;

    void Fields(FieldVisitor& field) override;
};

enum class AIBehaviourState { Success, Running, Failed };

/// Something that one walker can do. Every `Play` is followed by one `Stop`.
class AIBehaviour {
public:
    AIBehaviour(const AIBehaviourData& data, Furrow::PackedEntity walker)
        : PackedEntity(walker), _behaviourData(data) {}
    virtual ~AIBehaviour() = default;

    const std::vector<std::unique_ptr<AIScorer>>& Scorers() const { return _behaviourData.Scorers; }

    virtual std::string_view Name() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual AIBehaviourState DoUpdate(float delta) = 0;

    const Furrow::PackedEntity PackedEntity;
    /// As of the last frame in which it was available.
    float Score = 0;

private:
    const AIBehaviourData& _behaviourData;
};

/// A behaviour that rests between uses. The brain winds the wait on.
class ICooldownAIBehaviour {
public:
    virtual ~ICooldownAIBehaviour() = default;
    virtual WaitTimeLogic& CooldownLogic() = 0;
};

} // namespace Furrow
