#pragma once

#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Animation {

class AnimatorController;

/// The nodes that one animator moves, with their rest poses. States are known by their index in the controller.
class AnimatedPose {
public:
    struct Moment {
        std::size_t State;
        /// Within the state's clip.
        float Time;
    };

    AnimatedPose(Node& root, const AnimatorController& controller);

    void Show(Moment moment) { Blend(nullptr, moment, 1); }
    /// With no `from`, starts from the pose that `Hold` kept.
    void Blend(const Moment* from, Moment to, float weight);
    /// Keeps the pose shown last, for a fade that breaks into another.
    void Hold();
    void Rest();

private:
    struct Joint {
        Ref<Node> Target;
        PoseOffset Rest;
        PoseOffset Shown;
        PoseOffset Held;
        std::vector<const AnimationTrack*> TrackByState;
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;

        PoseOffset Sample(Moment moment) const;
        void Show(const PoseOffset& offset);
    };

    Joint& JointFor(Node& node, std::size_t stateCount);

    std::vector<Joint> _joints;
};

} // namespace Furrow::Animation
