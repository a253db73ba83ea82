/*
 * Sets up a flight. The state that the movements share is captured from the node as it stands, and
 * the type of the settings decides which movement component the entity gets. The matching system
 * then advances that component.
 */
#include "Common/FlightItems/FlightMovement.h"

#include <cmath>

#include "Common/Ecs/EcsFactory.h"
#include "Common/FlightItems/FlightMovementData.h"
#include "Engine/Base/Random.h"

namespace Furrow {

namespace {

// Fixes the duration at the start, from the straight distance and a random average speed: 6 units
// at a speed of 3 take 2 seconds, and a target that moves later doesn't change that.
ParabolaMovement PlanParabola(const FlightMovement& movement, const ParabolaMovementData& data) {
    const Vec3 from = movement.Transform->Position();
    // TargetOffset isn't part of this distance, though the flight does end at the offset point.
    const float distance = movement.Target ? glm::distance(from, movement.Target->Position()) : 0;
    const float time = distance / GameRandom().Range(data.AvgSpeedMin, data.AvgSpeedMax);
    const float angle = GameRandom().Range(data.StartAngleMin, data.StartAngleMax);
    return {movement, &data, from, std::isfinite(time) && time > 0 ? time : 0, angle};
}

} // namespace

void ProxyFlightItems::RegisterFlightItemMovement(PackedEntity entity, const IFlightItemMovementData* data, Node* to,
                                                  Vec3 toOffset, Quat toRotation) {
    Node* node = EcsFactory::NodeOf(entity);
    if (!data || !node) return;
    // LastEnd starts with a real position, so a target lost before the first step still leaves a
    // place to fly to. With no target at all, that place is the node's own position.
    const FlightMovement movement{.Transform = node,
                                  .Target = to,
                                  .TargetOffset = toOffset,
                                  .BaseScale = node->LocalScale(),
                                  .StartRotation = node->Rotation(),
                                  .TargetRotation = toRotation,
                                  .LastEnd = to ? to->Position() + toOffset : node->Position()};
    // Registering the same kind of movement again overwrites the old state, so the flight starts
    // over from the node's present pose.
    if (const auto* vacuum = dynamic_cast<const VacuumObjectMovementData*>(data)) {
        entity.GetOrCreate<VacuumObjectMovement>() = {movement, vacuum};
    } else if (const auto* parabola = dynamic_cast<const ParabolaMovementData*>(data)) {
        entity.GetOrCreate<ParabolaMovement>() = PlanParabola(movement, *parabola);
    } else if (const auto* relative = dynamic_cast<const RelativeMovementData*>(data)) {
        entity.GetOrCreate<RelativeMovement>() = {movement, relative};
    }
}

} // namespace Furrow
