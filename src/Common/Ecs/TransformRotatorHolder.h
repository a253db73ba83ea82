#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

class TransformRotator;

struct TransformRotatorHolder {
    Ref<Furrow::TransformRotator> TransformRotator;
};

/// Takes the first rotator at or under its node.
class TransformRotatorHolderComponent final : public HostEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
};

} // namespace Furrow
