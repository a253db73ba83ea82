/*
 * Moves tweens through time. Once a frame the runner advances each tween that is not inside a
 * sequence; Advance handles looping, and Seek turns time into eased progress, passes it to Show
 * and completes the tween at its end. A ValuePlayback shows progress by calling its setter, a
 * SequencePlayback by seeking its tweens to their own local times.
 */
#include "Engine/Animation/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scene/Time.h"

namespace Furrow::Animation {

void TweenPlayback::Seek(float time) {
    if (IsOver() || time < Delay) return;
    // With a duration of 0 this is true as soon as the delay is over, so the division below never
    // sees 0.
    const bool ended = time >= Delay + Duration();
    Show(ended ? 1 : Evaluate(Ease, (time - Delay) / Duration()));
    // Show runs a setter, which may itself have killed this tween; then it must not complete.
    if (!ended || Killed) return;
    Completed = true;
    if (OnComplete) Log::Guard(OnComplete);
}

void TweenPlayback::Advance(float seconds) {
    _time += seconds;
    if (Looping && _time >= Delay + Duration()) {
        Show(1);
        if (Duration() <= 0) return;
        Rewind();
        // Keeps the overshoot but does not repeat the delay: with a delay of 1 and a duration of
        // 2, a time of 3.5 becomes 1.5.
        _time = Delay + std::fmod(_time - Delay, Duration());
        // Rounding in the sum can land on the end again, where Seek would complete a tween that is
        // meant to loop.
        if (_time >= Delay + Duration()) _time = Delay;
    }
    Seek(_time);
}

ValuePlayback::ValuePlayback(Target target, Vec4 to, float seconds)
    : TweenPlayback(Ease::OutQuad), _target(std::move(target)), _to(to), _seconds(seconds > 0 ? seconds : 0) {}

void ValuePlayback::StartFrom(Vec4 value) {
    _from = value;
    _target.Set(value);
}

// The current value becomes the new end and the old end the start: at 2 on the way to 5, it jumps
// to 5 and plays back to 2.
void ValuePlayback::Reverse() { StartFrom(std::exchange(_to, _target.Get())); }

void ValuePlayback::Show(float progress) {
    // Read at the first showing, when the delay is over, and kept, so that later loops start from
    // the same value.
    if (!_from) _from = _target.Get();
    if (progress == 1) return _target.Set(_to);
    // Neither form clamps, since some easings overshoot.
    _target.Set(_target.IsRotation ? PackRotation(glm::slerp(UnpackRotation(*_from), UnpackRotation(_to), progress))
                                   : *_from + (_to - *_from) * progress);
}

void SequencePlayback::Insert(std::shared_ptr<TweenPlayback> tween, float start) {
    tween->InSequence = true;
    // A tween with a delay of 0.5 and a duration of 1, inserted at 2, makes the sequence at least
    // 3.5 long.
    _duration = std::max(_duration, start + tween->Delay + tween->Duration());
    _items.push_back({std::move(tween), start});
}

void SequencePlayback::Rewind() {
    TweenPlayback::Rewind();
    for (const Item& item : _items) item.Tween->Rewind();
}

bool SequencePlayback::HasLostOwner() const {
    return std::any_of(_items.begin(), _items.end(), [](const Item& item) { return item.Tween->HasLostOwner(); });
}

void SequencePlayback::Kill() {
    TweenPlayback::Kill();
    for (const Item& item : _items) item.Tween->Kill();
}

void SequencePlayback::Show(float progress) {
    // At the end, rounding must not leave the last tween a hair short of its own.
    const float time = progress >= 1 ? std::numeric_limits<float>::infinity() : progress * _duration;
    // Tweens whose start or delay lies ahead, and those already over, ignore the call. By index,
    // since a callback may append to this sequence meanwhile.
    for (std::size_t index = 0; index < _items.size(); ++index) _items[index].Tween->Seek(time - _items[index].Start);
}

TweenRunner::TweenRunner() : _frame(Runtime::Current().On(Phase::Tweens).Connect([this] { Run(); })) {}

void TweenRunner::Run() {
    // A tween that a callback makes waits for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Refers to the playback and not to its slot, so it stays valid when a callback adds
        // tweens and the list grows.
        TweenPlayback& tween = *_tweens[index];
        if (tween.InSequence || tween.IsOver()) continue;
        if (tween.HasLostOwner()) {
            tween.Kill();
            continue;
        }
        try {
            tween.Advance(tween.Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        } catch (const std::exception& failure) {
            Log::Error("A tween failed and was stopped: {}", failure.what());
            tween.Kill();
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->InSequence || tween->IsOver(); });
}

} // namespace Furrow::Animation
