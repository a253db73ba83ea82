#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class IFlightItemMovementData;
class ParabolaMovementData;
class RelativeMovementData;
class VacuumObjectMovementData;

/// What the three movements have in common.
struct FlightMovement {
    Ref<Node> Transform;
    Ref<Node> Target;
    Vec3 TargetOffset;
    Vec3 BaseScale;
    Quat StartRotation;
    Quat TargetRotation;
    float CurrentTime = 0;
    Vec3 LastEnd;

    /// Follows the target. Once that is gone, the flight goes on to where it was last seen.
    Vec3 End() { return LastEnd = Target ? Target->Position() + TargetOffset : LastEnd; }
};

struct ParabolaMovement : FlightMovement {
    const ParabolaMovementData* Data = nullptr;
    Vec3 From;
    float MoveTime = 0;
    float CurrentAngle = 0;
};

struct RelativeMovement : FlightMovement {
    const RelativeMovementData* Data = nullptr;
};

struct VacuumObjectMovement : FlightMovement {
    const VacuumObjectMovementData* Data = nullptr;
};

namespace ProxyFlightItems {

/// Starts the entity's node moving from where it is. Does nothing without data.
void RegisterFlightItemMovement(PackedEntity entity, const IFlightItemMovementData* data, Node* to, Vec3 toOffset,
                                Quat toRotation);

} // namespace ProxyFlightItems

} // namespace Furrow
