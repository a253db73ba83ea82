#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow::Animation {
class Animator;
}

namespace Furrow {

struct AnimatorHolder {
    Ref<Animation::Animator> Animator;
};

/// Takes the first animator at or under its node.
class AnimatorHolderComponent final : public HostEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
};

} // namespace Furrow
