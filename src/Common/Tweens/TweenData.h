#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class TweenAnimation;

/// A change to how a described tween plays. This base kind means nothing, and applying it throws.
class TweenParameter : public ContentObject {
public:
    virtual void Apply(Animation::Tween& tween) const;
};

class SetEasy final : public TweenParameter {
public:
    Animation::Ease Ease = Animation::Ease::Linear;

    void Apply(Animation::Tween& tween) const override { tween.SetEase(Ease); }
    void Fields(FieldVisitor& field) override;
};

/// The tween plays on through a pause.
class UnscaleTime final : public TweenParameter {
public:
    void Apply(Animation::Tween& tween) const override { tween.SetUnscaled(); }
};

/// The tween plays from its end value back to the present one. A group ignores this.
class FromVersion final : public TweenParameter {
public:
    void Apply(Animation::Tween& tween) const override { tween.Backwards(); }
};

using TweenParameters = std::vector<std::unique_ptr<TweenParameter>>;

/// A tween as content describes it; `TweenKinds.h` has the kinds.
class TweenData : public ContentObject {
public:
    float Delay = 0;
    TweenParameters Parameters;

    /// It starts playing at once.
    virtual Animation::Tween CreateTween() const = 0;
    std::unique_ptr<TweenAnimation> CreateLogic() const;

    void Fields(FieldVisitor& field) override;
};

/// Plays a description, one tween at a time. The description must outlive it.
class TweenAnimation {
public:
    explicit TweenAnimation(const TweenData& tweenData) : _tweenData(tweenData) {}
    TweenAnimation(const TweenAnimation&) = delete;
    TweenAnimation& operator=(const TweenAnimation&) = delete;
    ~TweenAnimation() { Clear(); }

    void Play(std::function<void()> onComplete = {});
    /// Stops the tween where it is, with no completion call.
    void Clear() { _tween.Kill(); }

private:
    const TweenData& _tweenData;
    Animation::Tween _tween;
};

namespace TweensFactory {

Animation::Tween SetupParameters(Animation::Tween tween, const TweenData& data);
void SetTweenParameters(Animation::Tween& tween, const TweenParameters& parameters);

} // namespace TweensFactory
} // namespace Furrow
