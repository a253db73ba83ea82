/*
 * Makes and runs the actions that content describes. Each Create hands its data to an action
 * class, whose Play does the work. Actions built on DescribedAction refer to that data rather than
 * copy it, so a change to it shows in later plays. Showing, hiding and sounds keep no state of
 * their own between plays, while the scale pulse keeps a rest scale and a tween that it clears at
 * each new play.
 */
#include "Common/ViewActions/ViewActions.h"

#include "Common/Audio/SoundsFactory.h"
#include "Common/Utils/Helper.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {
namespace {

// Base for actions that read their description when played; Data is the content class that makes
// the action.
template <class Data>
class DescribedAction : public ViewAction {
public:
    DescribedAction(ProjectServicesProvider& services, const Data& data) : ViewAction(services), _data(data) {}

protected:
    const Data& _data;
};

class ShowObjectAction final : public DescribedAction<ShowObject> {
public:
    using DescribedAction::DescribedAction;
    void Play() override { Helper::SafeSetActive(_data.SceneNode, true); }
};

class HideObjectAction final : public DescribedAction<HideObject> {
public:
    using DescribedAction::DescribedAction;
    void Play() override { Helper::SafeSetActive(_data.SceneNode, false); }
};

class PlaySoundAction final : public DescribedAction<PlaySound> {
public:
    using DescribedAction::DescribedAction;

    void Play() override {
        SoundsFactory& sounds = _projectServicesProvider.SoundsFactory();
        // With an empty key the clip plays with its own settings; with a key set, both are
        // ignored.
        if (_data.SoundDataTypeIsEmpty()) return sounds.CreateSound(_data.Clip, _data.AudioSettings);
        sounds.CreateSound(_data.SoundDataType);
    }
};

class PlayTweenAction final : public ViewAction {
public:
    PlayTweenAction(ProjectServicesProvider& services, const TweenData& data)
        : ViewAction(services), _animation(data) {}

    void Play() override { _animation.Play(); }

private:
    TweenAnimation _animation;
};

// Grows the node to the pulse's target, an absolute scale and not a factor. A looping pulse goes
// on until the next play or the action's destruction.
class ScaleUpAction final : public DescribedAction<ScaleUp> {
public:
    // The rest scale is the node's scale when the action is made, so the node must be set and not
    // yet scaled up by then.
    ScaleUpAction(ProjectServicesProvider& services, const ScaleUp& data)
        : DescribedAction(services, data), _startScale(data.SceneNode->LocalScale()) {}
    // The completion callback captures this, so the tween must not outlive the action.
    ~ScaleUpAction() override { _tween.Kill(); }

    void Play() override {
        // Replays start from rest: with rest 1 and target 1.5, a play that interrupts at 1.2 first
        // puts the node back to 1.
        Clear();
        const ScaleUpData& pulse = _data.Choice.Resolve(&_projectServicesProvider.AssetProvider());
        _tween = pulse.Play(*_data.SceneNode, pulse.To);
        if (pulse.IsLoop) {
            _tween.SetLooping();
        } else {
            _tween.OnComplete([this] { Clear(); });
        }
    }

private:
    void Clear() {
        _tween.Kill();
        _data.SceneNode->SetLocalScale(_startScale);
    }

    Vec3 _startScale;
    Animation::Tween _tween;
};

} // namespace

std::unique_ptr<ViewAction> ShowObject::Create(ProjectServicesProvider& services) const {
    return std::make_unique<ShowObjectAction>(services, *this);
}

void ShowObject::Fields(FieldVisitor& field) { field("SceneNode", SceneNode); }

std::unique_ptr<ViewAction> HideObject::Create(ProjectServicesProvider& services) const {
    return std::make_unique<HideObjectAction>(services, *this);
}

void HideObject::Fields(FieldVisitor& field) { field("SceneNode", SceneNode); }

std::unique_ptr<ViewAction> PlaySound::Create(ProjectServicesProvider& services) const {
    return std::make_unique<PlaySoundAction>(services, *this);
}

void PlaySound::Fields(FieldVisitor& field) {
    field("SoundDataType", SoundDataType);
    field("Clip", Clip);
    field("AudioSettings", AudioSettings);
}

std::unique_ptr<ViewAction> PlayTween::Create(ProjectServicesProvider& services) const {
    // Dereferences the data unchecked, relying on the requirement stated in Fields.
    return std::make_unique<PlayTweenAction>(services, *_tweenData);
}

void PlayTween::Fields(FieldVisitor& field) {
    field("TweenData", _tweenData);
    field.Require(_tweenData != nullptr, "TweenData must be set");
}

std::unique_ptr<ViewAction> ScaleUp::Create(ProjectServicesProvider& services) const {
    return std::make_unique<ScaleUpAction>(services, *this);
}

void ScaleUp::Fields(FieldVisitor& field) {
    field("SceneNode", SceneNode);
    Choice.Fields(field);
    field.Require(static_cast<bool>(SceneNode), "SceneNode must be set");
}

} // namespace Furrow
