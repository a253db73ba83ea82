/*
 * Reads clips from content and samples their tracks. Each track yields an offset from rest by
 * interpolating between the keys around a time, and the checks made when the fields are visited
 * establish the order that sampling depends on.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include "Engine/Content/Fields.h"

namespace Furrow::Animation {
namespace {

// Needs at least one key, in order of time. Before the first key its value holds, and after the
// last key that one's does. With keys at 1 and 3, time 2 is halfway, and the later key's easing
// bends that 0.5. Keys of equal time make a jump: the search passes both, so the divisor stays
// above 0.
Vec3 SampleKeys(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.Time > time; });
    if (next == keys.begin()) return next->Value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.Value;
    return last.Value +
           (next->Value - last.Value) * Evaluate(next->Ease, (time - last.Time) / (next->Time - last.Time));
}

template <class T>
bool InOrderOfTime(const std::vector<T>& items) {
    return std::is_sorted(items.begin(), items.end(), [](const T& a, const T& b) { return a.Time < b.Time; });
}

} // namespace

void Keyframe::Read(const ValueReader& reader) {
    const std::size_t count = reader.ItemCount();
    if (count != 2 && count != 3) reader.Fail("a key is [time, value] or [time, value, easing]");
    ReadValue(reader.Item(0), Time);
    ReadValue(reader.Item(1), Value);
    if (count == 3) Codec<Animation::Ease>::Read(reader.Item(2), Ease);
}

PoseOffset AnimationTrack::Sample(float time) const {
    // A channel without keys keeps the default, which is no offset.
    PoseOffset offset;
    if (!Position.empty()) offset.Position = SampleKeys(Position, time);
    if (!Rotation.empty()) offset.Rotation = Math::FromEuler(SampleKeys(Rotation, time));
    if (!Scale.empty()) offset.Scale = SampleKeys(Scale, time);
    return offset;
}

void AnimationTrack::Fields(FieldVisitor& field) {
    field("Node", Node);
    field("Position", Position);
    field("Rotation", Rotation);
    field("Scale", Scale);
    field.Require(InOrderOfTime(Position) && InOrderOfTime(Rotation) && InOrderOfTime(Scale),
                  "keys must be in order of time");
}

void AnimationEvent::Fields(FieldVisitor& field) {
    field("Time", Time);
    field("Name", Name);
}

void AnimationClip::Fields(FieldVisitor& field) {
    field("Length", Length);
    field("Loop", Loop);
    field("Tracks", Tracks);
    field("Events", Events);
    // Looping playback divides by the length, so it must not be 0.
    field.Require(Length >= 0.01f, "Length must be at least 0.01");
    field.Require(InOrderOfTime(Events), "Events must be in order of time");
    // The order checked above makes the first and last event enough to test.
    field.Require(Events.empty() || (Events.front().Time >= 0 && Events.back().Time <= Length),
                  "Events must lie within the clip's Length");
}

} // namespace Furrow::Animation
