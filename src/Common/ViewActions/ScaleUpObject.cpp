/*
 * Animates a node's scale or position, with one tween held per component. The scaling operations
 * go through Interrupt, which records the rest scale and kills the running tween before anything
 * new is played or set. Scaling down returns to that recorded scale, whatever the node has at the
 * time.
 */
#include "Common/ViewActions/ScaleUpObject.h"

#include "Engine/Content/Fields.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {

void ScaleUpObject::Inject(ProjectServicesProvider& services) { _assetProvider = &services.AssetProvider(); }

void ScaleUpObject::Start() {
    if (Data().OnAwake) ScaleUp();
}

Vec3 ScaleUpObject::StartScale() {
    // Has to run before the first change of scale, or a half-grown size would become the rest
    // scale for good.
    if (!_startScale) _startScale = SceneNode().LocalScale();
    return *_startScale;
}

void ScaleUpObject::Interrupt() {
    TryInit();
    _tween.Kill();
}

void ScaleUpObject::ScaleUp() {
    Interrupt();
    _tween = Data().Play(SceneNode(), Data().To);
    IsScaleUp = true;
}

void ScaleUpObject::ScaleDown(std::function<void()> onComplete) {
    Interrupt();
    _tween = Data().Play(SceneNode(), StartScale());
    if (onComplete) _tween.OnComplete(std::move(onComplete));
    IsScaleUp = false;
}

void ScaleUpObject::ScaleUpAndDown() {
    // Puts the node at rest before the pulse and leaves IsScaleUp false, which still holds when
    // the sequence ends.
    ForceScaleDown();
    _tween = Animation::Tweens::Sequence().SetUnscaled(Data().IsIgnoreTimeScale);
    _tween.Append(Data().Play(SceneNode(), Data().To));
    _tween.Append(Data().Play(SceneNode(), StartScale()));
}

void ScaleUpObject::ForceScaleUp() {
    Interrupt();
    SceneNode().SetLocalScale(Data().To);
    IsScaleUp = true;
}

void ScaleUpObject::ForceScaleDown() {
    ClearScaleUpAndDown();
    IsScaleUp = false;
}

void ScaleUpObject::ClearScaleUpAndDown() {
    Interrupt();
    SceneNode().SetLocalScale(StartScale());
}

void ScaleUpObject::Fields(FieldVisitor& field) { _choice.Fields(field); }

void MoveObject::Move(Vec3 toPosition) {
    Init();
    // Ends the earlier glide, so that it can't keep pulling the node to its old goal.
    _tween.Kill();
    _tween = Animation::Tweens::Move(SceneNode(), toPosition, Time).SetUnscaled(IsIgnoreTimeScale);
}

void MoveObject::Fields(FieldVisitor& field) {
    field("Time", Time);
    field("IsIgnoreTimeScale", IsIgnoreTimeScale);
}

} // namespace Furrow
