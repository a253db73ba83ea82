#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Layers.h"

namespace Furrow {

/// How dropped items jump and when they are collected.
class LootsSettings final : public Asset {
public:
    float DropItemCollectDelay = 1.5f;
    /// A change of velocity.
    float DropItemForce = 5;
    float DropDetectionRadius = 5;
    LayerSet DropLayerMask;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
