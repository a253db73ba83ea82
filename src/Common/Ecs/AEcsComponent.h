#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class IEcsComponent {
public:
    virtual ~IEcsComponent() = default;
    /// Adds this component's records. The node's own records (`TransformComponent`, `GuidHolder`) come afterwards.
    virtual void InitEcs(Ecs::World& world, Ecs::Entity entity) = 0;
};

/// A converter: a component that gives its node's entity some records when the node is registered.
class AEcsComponent : public Component, public IEcsComponent {
public:
    bool IsEcsInited() const { return !_entity.IsEmpty(); }
    /// Empty until the node is registered.
    PackedEntity Entity() const { return _entity; }
    Ecs::Handle EcsEntity() const { return _entity.Entity; }
    Ecs::Entity EcsEntityId() const { return _entity.Id(); }
    Ecs::World& EcsWorld() const { return _entity.World(); }

    /// For `EcsFactory::RegisterInEcs`.
    void Attach(PackedEntity entity) {
        _entity = entity;
        InitEcs(entity.World(), entity.Id());
    }

protected:
    /// For a place that content may leave out.
    Ref<Node> OrOwnNode(const Ref<Node>& node) const { return node ? node : Ref<Node>(SceneNode()); }

private:
    PackedEntity _entity;
};

/// A converter that any kind of object may carry.
class HostEcsComponent : public AEcsComponent {};

} // namespace Furrow
