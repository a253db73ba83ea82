#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow::Animation {

/// Turns its node steadily about one of its own axes: a mill's sails, or a ring of clouds.
class Spinner final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void Update() override;

    Vec3 _axis = Axis::Up;
    float _degreesPerSecond = 30;
    Quat _rest;
};

} // namespace Furrow::Animation
