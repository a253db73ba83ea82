#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow {
class ValueReader;
}

namespace Furrow::Animation {

/// Content writes `[time, value]` or `[time, value, "Ease"]`.
struct Keyframe {
    float Time = 0;
    Vec3 Value;
    /// Of the way from the key before to this one.
    Animation::Ease Ease = Ease::InOutSine;

    void Read(const ValueReader& reader);
};

/// How far a node is from its rest pose.
struct PoseOffset {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
};

/// The movement of one node, relative to its rest pose, so that one clip fits bodies of any build.
struct AnimationTrack {
    /// The end of a path below the animator's node; "." is that node.
    std::string Node = ".";
    std::vector<Keyframe> Position;
    /// Euler angles, interpolated as numbers so that a key can ask for a whole turn.
    std::vector<Keyframe> Rotation;
    std::vector<Keyframe> Scale;

    PoseOffset Sample(float time) const;
    void Fields(FieldVisitor& field);
};

struct AnimationEvent {
    float Time = 0;
    std::string Name;

    void Fields(FieldVisitor& field);
};

/// A movement of some nodes, and the events on its way. Times are seconds.
class AnimationClip final : public Asset {
public:
    float Length = 1;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow::Animation
