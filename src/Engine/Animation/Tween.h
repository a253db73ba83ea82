#pragma once

#include <functional>
#include <memory>

#include "Engine/Animation/Ease.h"
#include "Engine/Base/Math.h"

namespace Furrow {
class Node;
class Object;
} // namespace Furrow

namespace Furrow::Animation {

class TweenPlayback;

/// Refers to a playing tween or sequence; dropping it does not stop it. Once that has completed or been killed, or
/// when the handle is empty, every call does nothing. Set a tween up in the frame that makes it:
///
///     _pulse.Kill();
///     _pulse = Tweens::Scale(node, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenPlayback> playback) : _playback(std::move(playback)) {}

    /// A tween starts with `OutQuad`, a sequence with `Linear`.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Plays on while the time scale is 0. Inside a sequence, the sequence's choice holds.
    Tween& SetUnscaled(bool unscaled = true);
    /// Starts over from its start value for ever, and never completes. Inside a sequence it plays once.
    Tween& SetLooping();
    /// Called once, after the end value is set and the handle has become inactive.
    Tween& OnComplete(std::function<void()> callback);

    /// Starts from this value, which is set at once. Otherwise a tween starts from the value that it finds when its
    /// delay, or its wait in a sequence, is over. Not for a rotation or a sequence.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(Color value);
    /// Jumps to the end value at once and plays back to the value that the target has now.
    Tween& Backwards();

    /// For a sequence: takes the tween over, to start when everything before it has ended.
    Tween& Append(const Tween& tween);
    /// For a sequence: takes the tween over, to start with the one appended last.
    Tween& Join(const Tween& tween);

    /// Stops it where it is, with no completion call.
    void Kill();
    bool IsActive() const;

private:
    Tween& FromPacked(Vec4 value);

    std::weak_ptr<TweenPlayback> _playback;
};

/// Each of these plays at once, in game time, and ends silently when its node or owner is destroyed.
namespace Tweens {

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
/// By the shortest way.
Tween RotateLocal(Node& node, Vec3 toEuler, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);

/// Any other value: an anchored position, an alpha, a colour. `get` and `set` are only called while the owner lives,
/// so they may hold a plain pointer to it.
Tween Value(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween Value(Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
Tween Value(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

/// Empty, to be filled with `Append` and `Join`. It ends silently when the owner of any of its tweens is destroyed.
Tween Sequence();

} // namespace Tweens
} // namespace Furrow::Animation
