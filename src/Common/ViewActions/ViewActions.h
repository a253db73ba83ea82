#pragma once

#include <memory>

#include "Common/Audio/AudioConfig.h"
#include "Common/Tweens/TweenData.h"
#include "Common/ViewActions/ScaleUpSettings.h"

namespace Furrow {

class ProjectServicesProvider;

/// A small reaction of the view, which can be played again and again.
class ViewAction {
public:
    explicit ViewAction(ProjectServicesProvider& services) : _projectServicesProvider(services) {}
    virtual ~ViewAction() = default;
    virtual void Play() = 0;

protected:
    ProjectServicesProvider& _projectServicesProvider;
};

/// A view action as content describes it. It must outlive the actions that it makes.
class ViewActionData : public ContentObject {
public:
    virtual std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const = 0;
};

class ShowObject final : public ViewActionData {
public:
    Ref<Node> SceneNode;

    std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const override;
    void Fields(FieldVisitor& field) override;
};

class HideObject final : public ViewActionData {
public:
    Ref<Node> SceneNode;

    std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const override;
    void Fields(FieldVisitor& field) override;
};

/// The sound with that key, or else the clip.
class PlaySound final : public ViewActionData {
public:
    Furrow::SoundDataType SoundDataType;
    const Audio::AudioClip* Clip = nullptr;
    Furrow::AudioSettings AudioSettings;

    bool SoundDataTypeIsEmpty() const { return SoundDataType.Empty(); }
    std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const override;
    void Fields(FieldVisitor& field) override;
};

class PlayTween final : public ViewActionData {
public:
    std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const override;
    void Fields(FieldVisitor& field) override;

private:
    std::unique_ptr<TweenData> _tweenData;
};

/// A pulse: the node grows, and snaps back.
class ScaleUp final : public ViewActionData {
public:
    Ref<Node> SceneNode;
    ScaleUpChoice Choice;

    std::unique_ptr<ViewAction> Create(ProjectServicesProvider& services) const override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
