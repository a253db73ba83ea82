/*
 * Turns clip samples into local transforms, as offsets from rest poses read at construction. The
 * constructor gives each animated node one joint, which holds a track per state index. Blending
 * samples the joints and writes the result to their nodes, and also remembers it so that a later
 * hold can freeze it as the start of another blend.
 */
#include "Engine/Animation/AnimatedPose.h"

#include "Engine/Animation/AnimatorController.h"

namespace Furrow::Animation {
namespace {

Node* FindTrackTarget(Node& root, const AnimationTrack& track) {
    if (track.Node == ".") return &root;
    const std::vector<Node*> found = root.FindByPathEnd(track.Node, Inactive::Include);
    return found.empty() ? nullptr : found.front();
}

PoseOffset MixOffsets(const PoseOffset& from, const PoseOffset& to, float weight) {
    return {Math::Lerp(from.Position, to.Position, weight), Math::Slerp(from.Rotation, to.Rotation, weight),
            Math::Lerp(from.Scale, to.Scale, weight)};
}

} // namespace

AnimatedPose::AnimatedPose(Node& root, const AnimatorController& controller) {
    for (std::size_t state = 0; state < controller.States.size(); ++state) {
        const AnimationClip* clip = controller.States[state].Clip;
        if (!clip) continue;
        for (const AnimationTrack& track : clip->Tracks) {
            Node* target = FindTrackTarget(root, track);
            if (!target) continue;
            Joint& joint = JointFor(*target, controller.States.size());
            joint.TrackByState[state] = &track;
            // The flags gather over all states. A channel that one clip moves is thus written in
            // every state and returns to rest where a clip lacks it, while a channel that no clip
            // moves is left alone.
            joint.Moves |= !track.Position.empty();
            joint.Turns |= !track.Rotation.empty();
            joint.Scales |= !track.Scale.empty();
        }
    }
}

AnimatedPose::Joint& AnimatedPose::JointFor(Node& node, std::size_t stateCount) {
    for (Joint& joint : _joints) {
        if (joint.Target.Get() == &node) return joint;
    }
    // The reference lasts only until the next joint is added, as the vector may then move its
    // items.
    Joint& joint = _joints.emplace_back();
    joint.Target = node;
    joint.Rest = {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
    joint.TrackByState.resize(stateCount);
    return joint;
}

void AnimatedPose::Blend(const Moment* from, Moment to, float weight) {
    for (Joint& joint : _joints) {
        const PoseOffset target = joint.Sample(to);
        // At a weight of 1 or more the starting pose is ignored. At 0.25, a position offset going
        // from 0 to 4 shows 1.
        joint.Show(weight >= 1 ? target : MixOffsets(from ? joint.Sample(*from) : joint.Held, target, weight));
    }
}

void AnimatedPose::Hold() {
    for (Joint& joint : _joints) joint.Held = joint.Shown;
}

void AnimatedPose::Rest() {
    for (Joint& joint : _joints) joint.Show({});
}

PoseOffset AnimatedPose::Joint::Sample(Moment moment) const {
    const AnimationTrack* track = TrackByState[moment.State];
    return track ? track->Sample(moment.Time) : PoseOffset{};
}

void AnimatedPose::Joint::Show(const PoseOffset& offset) {
    Shown = offset;
    if (!Target) return;
    if (Moves) Target->SetLocalPosition(Rest.Position + offset.Position);
    if (Turns) Target->SetLocalRotation(Rest.Rotation * offset.Rotation);
    if (Scales) Target->SetLocalScale(Rest.Scale * offset.Scale);
}

} // namespace Furrow::Animation
