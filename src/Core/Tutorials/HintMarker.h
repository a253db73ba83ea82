#pragma once

#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

/// Scales its node with the distance to the camera, so that a marker shows from across the farm and does not fill
/// the screen when the player arrives. One that marks a crop shows only while a bed beneath it holds one, so that it
/// never points at a bed that is already emptied.
class HintMarker final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void LateUpdate() override;
    bool IsOverACrop() const;

    float _scalePerMetre = 0.15f;
    bool _marksCrop = false;
    std::vector<PackedEntity> _beds;
};

} // namespace Furrow
