#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Core/Interactions/Tools/MiningToolType.h"

namespace Furrow {

struct Weed {};

/// On a weed: the holder that it grows on.
struct WeedHolderReference {
    PackedEntity Entity;
};

class WeedComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    MiningToolType _toolType = MiningToolType::None;
    float _durability = 1;
};

} // namespace Furrow
