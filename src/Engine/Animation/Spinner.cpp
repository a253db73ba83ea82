#include "Engine/Animation/Spinner.h"

#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Animation {

void Spinner::Fields(FieldVisitor& field) {
    field("Axis", _axis);
    field("DegreesPerSecond", _degreesPerSecond);
}

void Spinner::Awake() { _rest = SceneNode().LocalRotation(); }

void Spinner::Update() {
    // From the clock, since a frame's worth of a slow turn would be lost in rounding.
    const auto degrees = static_cast<float>(std::fmod(Time::Now() * _degreesPerSecond, 360));
    SceneNode().SetLocalRotation(_rest * Math::AngleAxis(degrees, _axis));
}

} // namespace Furrow::Animation
