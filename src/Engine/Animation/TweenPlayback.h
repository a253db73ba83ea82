#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Runtime.h"

/// What stands behind a `Tween`. Only this library includes it.
namespace Furrow::Animation {

/// The timing that single tweens and sequences share.
class TweenPlayback {
public:
    explicit TweenPlayback(Animation::Ease ease) : Ease(ease) {}
    virtual ~TweenPlayback() = default;

    /// Shows it as it is so long after it was made, its delay included, and completes it when that is past its end.
    void Seek(float time);
    /// Like `Seek`, by a step, and going round when it loops.
    void Advance(float seconds);
    /// Makes it playable again for the next loop of the sequence that holds it.
    virtual void Rewind() { Completed = false; }
    virtual float Duration() const = 0;
    virtual bool HasLostOwner() const = 0;
    virtual void Kill() { Killed = true; }
    bool IsOver() const { return Killed || Completed; }

    Animation::Ease Ease;
    float Delay = 0;
    bool Unscaled = false;
    bool Looping = false;
    bool InSequence = false;
    bool Killed = false;
    bool Completed = false;
    std::function<void()> OnComplete;

private:
    /// `progress` is eased, so it may lie outside [0, 1].
    virtual void Show(float progress) = 0;

    float _time = 0;
};

/// Takes one value, of up to four numbers, to its end.
class ValuePlayback final : public TweenPlayback {
public:
    struct Target {
        Ref<Object> Owner;
        std::function<Vec4()> Get;
        std::function<void(Vec4)> Set;
        bool IsRotation = false;
    };

    ValuePlayback(Target target, Vec4 to, float seconds);

    void StartFrom(Vec4 value);
    void Reverse();
    float Duration() const override { return _seconds; }
    bool HasLostOwner() const override { return !_target.Owner; }

private:
    void Show(float progress) override;

    Target _target;
    std::optional<Vec4> _from;
    Vec4 _to;
    float _seconds;
};

/// Plays other tweens along one line of time.
class SequencePlayback final : public TweenPlayback {
public:
    SequencePlayback() : TweenPlayback(Ease::Linear) {}

    void Append(std::shared_ptr<TweenPlayback> tween) { Insert(std::move(tween), _duration); }
    void Join(std::shared_ptr<TweenPlayback> tween) {
        Insert(std::move(tween), _items.empty() ? 0 : _items.back().Start);
    }
    void Rewind() override;
    float Duration() const override { return _duration; }
    bool HasLostOwner() const override;
    void Kill() override;

private:
    struct Item {
        std::shared_ptr<TweenPlayback> Tween;
        float Start;
    };

    void Insert(std::shared_ptr<TweenPlayback> tween, float start);
    void Show(float progress) override;

    std::vector<Item> _items;
    float _duration = 0;
};

/// Owns a run's tweens and moves them on once a frame, in the order they were made.
class TweenRunner final : public RuntimeModule {
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenPlayback> tween) { _tweens.push_back(std::move(tween)); }

private:
    void Run();

    std::vector<std::shared_ptr<TweenPlayback>> _tweens;
    Subscription _frame;
};

inline Vec4 PackRotation(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat UnpackRotation(Vec4 packed) { return {packed.w, packed.x, packed.y, packed.z}; }

} // namespace Furrow::Animation
