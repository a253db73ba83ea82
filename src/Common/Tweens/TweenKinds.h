#pragma once

#include "Common/Tweens/TweenData.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

class Node;
namespace Ui {
class CanvasGroup;
}

/// A tween of one value of one target, from a given start or from wherever it is.
template <class Target, class Value>
class ValueTweenData : public TweenData {
protected:
    Animation::Tween Finish(Animation::Tween tween) const {
        if (_hasFrom) tween.From(_from);
        return TweensFactory::SetupParameters(tween, *this);
    }

    void ListFields(FieldVisitor& field, const char* targetName);

    Ref<Target> _target;
    bool _hasFrom = false;
    Value _from{};
    Value _to{};
    float _duration = 0;
};

/// Moves a rectangle's anchored position.
class AnchorMove final : public ValueTweenData<Node, Vec2> {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;
};

class Fade final : public ValueTweenData<Ui::CanvasGroup, float> {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;
};

class MoveLocal final : public ValueTweenData<Node, Vec3> {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;
};

class Scale final : public ValueTweenData<Node, Vec3> {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;
};

/// Turns to some Euler angles by the shortest way.
class RotateLocal final : public TweenData {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _transform;
    Vec3 _to;
    float _duration = 0;
};

enum class GroupType { Parallel = 0, Sequence = 1 };

/// Several tweens, together or one after another.
class Group final : public TweenData {
public:
    Animation::Tween CreateTween() const override;
    void Fields(FieldVisitor& field) override;

private:
    GroupType _type = GroupType::Parallel;
    std::vector<std::unique_ptr<TweenData>> _tweenDatas;
};

} // namespace Furrow
