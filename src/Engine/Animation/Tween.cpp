/*
 * Turns calls on a Tween handle into changes to the playback behind it. The functions in Tweens
 * wrap a getter and setter so that every value type travels as a Vec4, hand the new playback to
 * the TweenRunner and return a weak handle to it. The setters look the playback up again on each
 * call and quietly do nothing once it is over, its owner is gone or it is of the wrong kind.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Animation/TweenPlayback.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Animation {
namespace {

/// Null when the tween is no longer playing, or is no T.
template <class T = TweenPlayback>
std::shared_ptr<T> StillPlaying(const std::weak_ptr<TweenPlayback>& handle) {
    // A successful lock is not enough: the runner keeps finished playbacks until the end of its
    // pass, and a sequence keeps its finished tweens for as long as it lives.
    const auto playback = handle.lock();
    if (!playback || playback->IsOver() || playback->HasLostOwner()) return nullptr;
    return std::dynamic_pointer_cast<T>(playback);
}

Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Color value) { return {value.R, value.G, value.B, value.A}; }
Vec4 Pack(Quat value) { return PackRotation(value); }

// Must mirror Pack, component for component. Vec2 and Vec3 take the last branch, which drops the
// padding zeros.
template <class T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, float>) {
        return packed.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {packed.x, packed.y, packed.z, packed.w};
    } else if constexpr (std::is_same_v<T, Quat>) {
        return UnpackRotation(packed);
    } else {
        return T(packed);
    }
}

// The runner's shared pointer keeps the playback alive, since the returned handle is only weak.
Tween StartPlaying(const std::shared_ptr<TweenPlayback>& playback) {
    Runtime::Current().Module<TweenRunner>().Add(playback);
    return Tween(playback);
}

template <class T, class Get, class Set>
Tween StartValue(Object& owner, Get get, Set set, T to, float seconds) {
    // The last field makes a rotation turn by slerp instead of having its four numbers blended one
    // by one.
    ValuePlayback::Target target{owner, [get = std::move(get)] { return Pack(get()); },
                                 [set = std::move(set)](Vec4 packed) { set(Unpack<T>(packed)); },
                                 std::is_same_v<T, Quat>};
    return StartPlaying(std::make_shared<ValuePlayback>(std::move(target), Pack(to), seconds));
}

// The lambdas hold the node by reference, so they rely on HasLostOwner being checked before the
// playback is used.
template <class T, class Get>
Tween StartOnNode(Node& node, Get get, void (Node::*set)(T), T to, float seconds) {
    return StartValue(
        node, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, to, seconds);
}

} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (const auto playback = StillPlaying(_playback)) playback->Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays become 0. Append and Join measure a tween as it is added, so its
    // delay has to be set before that to count towards the sequence's length.
    if (const auto playback = StillPlaying(_playback)) playback->Delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (const auto playback = StillPlaying(_playback)) playback->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLooping() {
    // Only Advance reads this, and the runner does not advance a tween that a sequence holds.
    if (const auto playback = StillPlaying(_playback)) playback->Looping = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback; there is room for one.
    if (const auto playback = StillPlaying(_playback)) playback->OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::From(float value) { return FromPacked(Pack(value)); }
Tween& Tween::From(Vec2 value) { return FromPacked(Pack(value)); }
Tween& Tween::From(Vec3 value) { return FromPacked(Pack(value)); }
Tween& Tween::From(Color value) { return FromPacked(Pack(value)); }

Tween& Tween::FromPacked(Vec4 value) {
    // The cast fails for a sequence, which has no value of its own to start from.
    if (const auto playback = StillPlaying<ValuePlayback>(_playback)) playback->StartFrom(value);
    return *this;
}

Tween& Tween::Backwards() {
    if (const auto playback = StillPlaying<ValuePlayback>(_playback)) playback->Reverse();
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    const auto sequence = StillPlaying<SequencePlayback>(_playback);
    // The added tween's handle keeps working: the runner drops its own pointer on its next pass,
    // but the sequence now holds another.
    if (auto added = StillPlaying(tween._playback); sequence && added) sequence->Append(std::move(added));
    return *this;
}

Tween& Tween::Join(const Tween& tween) {
    const auto sequence = StillPlaying<SequencePlayback>(_playback);
    if (auto added = StillPlaying(tween._playback); sequence && added) sequence->Join(std::move(added));
    return *this;
}

void Tween::Kill() {
    // Locks directly instead of through StillPlaying, so that a playback whose owner is gone is
    // marked as killed too. A tween killed inside a sequence leaves its stretch of time there, and
    // the tweens after it do not move up.
    if (const auto playback = _playback.lock()) playback->Kill();
    _playback.reset();
}

bool Tween::IsActive() const { return StillPlaying(_playback) != nullptr; }

namespace Tweens {

Tween Move(Node& node, Vec3 to, float seconds) {
    return StartOnNode(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveLocal(Node& node, Vec3 to, float seconds) {
    return StartOnNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween RotateLocal(Node& node, Vec3 toEuler, float seconds) {
    // The angles become a quaternion here, so whole turns are lost: from 0, a target of 350
    // degrees turns 10 degrees the other way, and 360 does not turn at all.
    return StartOnNode(node, &Node::LocalRotation, &Node::SetLocalRotation, Math::FromEuler(toEuler), seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return StartOnNode(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Value(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return StartValue(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return StartValue(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(Object& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return StartValue(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return StartValue(owner, std::move(get), std::move(set), to, seconds);
}

// Has to be filled before the runner's next pass, since an empty sequence has a duration of 0 and
// completes there.
Tween Sequence() { return StartPlaying(std::make_shared<SequencePlayback>()); }

} // namespace Tweens
} // namespace Furrow::Animation
