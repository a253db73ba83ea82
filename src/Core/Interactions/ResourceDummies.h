#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

/// Where the items that an object gives leave it.
struct ResourceGiver {
    Ref<Node> Dummy;
};

/// Where the items that an object receives arrive.
struct ResourceReceiver {
    Ref<Node> Dummy;
};

/// With no dummy set, this and the receiver use their own node.
class ResourceGiverComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _dummy;
};

class ResourceReceiverComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _dummy;
};

} // namespace Furrow
