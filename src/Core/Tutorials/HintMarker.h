#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

/// Scales its node with the distance to the camera, so that a marker shows from across the farm and does not fill
/// the screen when the player arrives.
class HintMarker final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void LateUpdate() override;

    float _scalePerMetre = 0.15f;
};

} // namespace Furrow
