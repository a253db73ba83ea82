#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

struct PlaceObjectModeZoneData {
    Ref<Node> View;

    void Fields(FieldVisitor& field);
};

/// Ground that is marked out while placement mode is on.
struct PlaceObjectModeZone {
    PlaceObjectModeZoneData Data;
};

/// Marks a collider as part of such a zone.
class PlaceObjectModeZoneTrigger final : public Component {};

class PlaceObjectModeZoneComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    PlaceObjectModeZoneData _data;
};

} // namespace Furrow
