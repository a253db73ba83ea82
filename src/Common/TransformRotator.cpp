/*
 * Steps the node's rotation toward a normalized target on each update while a flag is set, and
 * drops the flag on arrival.
 */
#include "Common/TransformRotator.h"

#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

void TransformRotator::SetRotation(Quat target) {
    _newRotation = Math::Normalized(target);
    _isRotate = true;
}

void TransformRotator::Fields(FieldVisitor& field) { field("Speed", _speed); }

void TransformRotator::Update() {
    if (!_isRotate) return;
    const Quat turned = Math::RotateTowards(SceneNode().Rotation(), _newRotation, _speed * Time::DeltaTime());
    SceneNode().SetRotation(turned);
    // A quaternion and its negative are the same rotation, hence the absolute value. The threshold
    // is about 0.16 degrees.
    if (std::abs(glm::dot(turned, _newRotation)) > 0.999999f) EndRotation();
}

} // namespace Furrow
