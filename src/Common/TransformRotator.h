#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

/// Turns its node toward a rotation at a steady speed.
class TransformRotator final : public Component {
public:
    void SetRotation(Quat target);
    void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }
    void EndRotation() { _isRotate = false; }
    bool IsRotate() const { return _isRotate; }

    void Fields(FieldVisitor& field) override;

private:
    void Update() override;

    float _speed = 0;
    bool _isRotate = false;
    Quat _newRotation;
};

} // namespace Furrow
