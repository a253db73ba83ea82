/*
 * Computes one frame of each kind of flight. An Advance works out the current end point, places
 * the node, moves the flight's clock on and tells Run whether it has arrived. The parabola arrives
 * by elapsed time, the other two by how near the object is to its end.
 */
#include "Common/FlightItems/FlightMovementSystems.h"

#include <cmath>

#include "Common/FlightItems/FlightMovementData.h"
#include "Common/Utils/AIUtils.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

namespace {

constexpr float ParabolaStartScale = 0.2f;
constexpr float VacuumArrivalDistance = 0.1f;

} // namespace

bool ParabolaMovementSystem::Advance(ParabolaMovement& movement) const {
    const ParabolaMovementData& data = *movement.Data;
    const float t = Math::Clamp01(movement.CurrentTime / movement.MoveTime);
    // The end is asked for anew in each call, so the chord follows a moving target while From
    // stays fixed.
    const Vec3 chord = movement.End() - movement.From;
    // At angle 0 the arc rises along plain up; other angles tip it sideways about the chord.
    const Vec3 up = Math::AngleAxis(movement.CurrentAngle, chord) * Axis::Up;
    // Curve values of 0.5 for the move and 1 for the height, with a MoveHeight of 2, put the
    // object halfway along the chord and 2 units off it.
    const Vec3 travelled =
        chord * Math::Clamp01(data.MoveCurve.Evaluate(t)) + up * data.HeightCurve.Evaluate(t) * data.MoveHeight;
    movement.Transform->SetPose(movement.From + travelled,
                                Math::Slerp(movement.StartRotation, movement.TargetRotation, t));
    if (data.ScaleMaxDistance != 0) {
        // A pile keeps the object, so even a short flight has to end at full size.
        const float grown = t < 1 ? glm::length(travelled) / data.ScaleMaxDistance : 1;
        // With a ScaleMaxDistance of 4 and 1 unit travelled, grown is 0.25 and the scale is 0.2 +
        // 0.8 * 0.25 = 0.4 of the base.
        movement.Transform->SetLocalScale(movement.BaseScale * Math::Lerp(ParabolaStartScale, 1.0f, grown));
    }
    // The clock moves after t was taken, so the call that reports arrival has already posed the
    // object with t at 1.
    movement.CurrentTime += Time::DeltaTime();
    movement.CurrentAngle += Time::DeltaTime() * data.AngularSpeed;
    return t >= 1;
}

bool RelativeMovementSystem::Advance(RelativeMovement& movement) const {
    const float dt = Time::DeltaTime();
    // The exponent below divides by dt. A frame without time moves nothing and is no arrival.
    if (dt <= 0) return false;
    const RelativeMovementData& data = *movement.Data;
    const float t = Math::Clamp01(movement.CurrentTime / data.Time);
    const Vec3 end = movement.End();
    // Longer frames cover a larger share: a curve value of 0.9 gives 0.9^50, about 0.005, at 0.02
    // s, but 0.9^25, about 0.07, at 0.04 s. A value of 1 covers the whole way at once.
    const float share = std::pow(data.RelativeSpeedCurve.Evaluate(t), 1 / dt);
    const Vec3 position = Math::Lerp(movement.Transform->Position(), end, share);
    movement.Transform->SetPosition(position);
    movement.Transform->SetLocalScale(movement.BaseScale * data.ScaleMultiplierCurve.Evaluate(t));
    movement.CurrentTime += dt;
    return AIUtils::IsNear(position, end, data.NearThreshold);
}

bool VacuumObjectMovementSystem::Advance(VacuumObjectMovement& movement) const {
    const float dt = Time::DeltaTime();
    const VacuumObjectMovementData& data = *movement.Data;
    movement.CurrentTime += dt;
    const Vec3 end = movement.End();
    Vec3 position = movement.Transform->Position();
    // Taken before the step, so both curves read the distance at the start of the frame.
    const float distance = glm::distance(position, end);
    position = Math::MoveTowards(position, end, data.SpeedMultiplierCurve.Evaluate(distance) * data.Speed * dt);
    if (movement.Target) {
        // Turning the offset about the end keeps its length, so circling doesn't undo the
        // approach. Without a target there is no axis, and the object goes straight in.
        position = end + Math::AngleAxis(data.AngularSpeed * dt, movement.Target->Forward()) * (position - end);
    }
    movement.Transform->SetPosition(position);
    movement.Transform->SetLocalScale(movement.BaseScale * data.ScaleMultiplierCurve.Evaluate(distance));
    return AIUtils::IsNear(position, end, VacuumArrivalDistance);
}

} // namespace Furrow
