/*
 * Builds the tween for each kind of description and reads its fields from content. Kinds with a
 * single value add their optional start value in `Finish`, then the delay and parameters they
 * share with the rest. A group creates its children's tweens through the same virtual call, so
 * groups can be nested.
 */
#include "Common/Tweens/TweenKinds.h"

#include <algorithm>

#include "Common/Tweens/UiTweens.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

// The body can stay out of the header because the kinds that call it are all in this file. One
// defined elsewhere could not instantiate it.
template <class Target, class Value>
void ValueTweenData<Target, Value>::ListFields(FieldVisitor& field, const char* targetName) {
    TweenData::Fields(field);
    field(targetName, _target);
    field("HasFrom", _hasFrom);
    // Has no effect unless `HasFrom` is set.
    field("From", _from);
    field("To", _to);
    field("Duration", _duration);
    // `CreateTween` dereferences the target without a check.
    field.Require(static_cast<bool>(_target), "A tween needs its target");
}

Animation::Tween AnchorMove::CreateTween() const {
    return Finish(UiTweens::MoveAnchored(Ui::RectTransform::Of(*_target), _to, _duration));
}

void AnchorMove::Fields(FieldVisitor& field) { ListFields(field, "Transform"); }

Animation::Tween Fade::CreateTween() const { return Finish(UiTweens::FadeTo(*_target, _to, _duration)); }

void Fade::Fields(FieldVisitor& field) { ListFields(field, "CanvasGroup"); }

Animation::Tween MoveLocal::CreateTween() const {
    return Finish(Animation::Tweens::MoveLocal(*_target, _to, _duration));
}

void MoveLocal::Fields(FieldVisitor& field) { ListFields(field, "Transform"); }

Animation::Tween Scale::CreateTween() const { return Finish(Animation::Tweens::Scale(*_target, _to, _duration)); }

void Scale::Fields(FieldVisitor& field) { ListFields(field, "Transform"); }

Animation::Tween RotateLocal::CreateTween() const {
    // Skips `Finish`, since this kind has no start value.
    return TweensFactory::SetupParameters(Animation::Tweens::RotateLocal(*_transform, _to, _duration), *this);
}

void RotateLocal::Fields(FieldVisitor& field) {
    TweenData::Fields(field);
    field("Transform", _transform);
    field("To", _to);
    field("Duration", _duration);
    field.Require(static_cast<bool>(_transform), "A tween needs its target");
}

Animation::Tween Group::CreateTween() const {
    Animation::Tween sequence = Animation::Tweens::Sequence();
    for (const auto& child : _tweenDatas) {
        // The first child is appended even in a parallel group, to give the others something to
        // join. For A, B and C that means append, join, join; a sequence appends all three. An
        // empty list never gets here, so `front()` is valid.
        if (_type == GroupType::Sequence || child == _tweenDatas.front()) {
            sequence.Append(child->CreateTween());
        } else {
            sequence.Join(child->CreateTween());
        }
    }
    // The group's own delay and parameters go on the whole; each child has already applied its
    // own.
    return TweensFactory::SetupParameters(sequence, *this);
}

void Group::Fields(FieldVisitor& field) {
    TweenData::Fields(field);
    field("GroupType", _type);
    field("TweenDatas", _tweenDatas);
    field.Require(std::count(_tweenDatas.begin(), _tweenDatas.end(), nullptr) == 0, "TweenDatas must hold no null");
}

} // namespace Furrow
