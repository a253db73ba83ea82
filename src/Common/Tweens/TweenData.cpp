/*
 * Turns a tween description into a playing tween and applies its delay and parameters.
 * `TweenAnimation` keeps the tween it started, so that it can stop it later.
 */
#include "Common/Tweens/TweenData.h"

#include <stdexcept>

#include "Engine/Content/Fields.h"

namespace Furrow {

void TweenParameter::Apply(Animation::Tween&) const { throw std::out_of_range("tweenParameter"); }

void SetEasy::Fields(FieldVisitor& field) { field("Ease", Ease); }

std::unique_ptr<TweenAnimation> TweenData::CreateLogic() const { return std::make_unique<TweenAnimation>(*this); }

void TweenData::Fields(FieldVisitor& field) {
    field("Delay", Delay);
    field("Parameters", Parameters);
}

void TweenAnimation::Play(std::function<void()> onComplete) {
    // Kills the tween of an earlier call, which would otherwise run on beside the new one.
    Clear();
    _tween = _tweenData.CreateTween();
    if (onComplete) _tween.OnComplete(std::move(onComplete));
}

Animation::Tween TweensFactory::SetupParameters(Animation::Tween tween, const TweenData& data) {
    if (data.Delay > 0) tween.SetDelay(data.Delay);
    SetTweenParameters(tween, data.Parameters);
    return tween;
}

void TweensFactory::SetTweenParameters(Animation::Tween& tween, const TweenParameters& parameters) {
    for (const auto& parameter : parameters) {
        // A null entry fails with the same exception as the base kind of parameter.
        if (!parameter) throw std::out_of_range("tweenParameter");
        parameter->Apply(tween);
    }
}

} // namespace Furrow
