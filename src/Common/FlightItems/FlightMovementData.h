#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

/// The settings of one of the three ways that an item can fly.
class IFlightItemMovementData : public ContentObject {
protected:
    IFlightItemMovementData() = default;
};

/// An arc that takes a set time, and may lean and swing about its chord.
class ParabolaMovementData final : public IFlightItemMovementData {
public:
    /// Content must set a range above 0.
    float AvgSpeedMin = -90;
    float AvgSpeedMax = 90;
    float MoveHeight = 0;
    float AngularSpeed = 0;
    float StartAngleMin = 0;
    float StartAngleMax = 0;
    /// The object grows to its size over this much of the way; 0 leaves its size alone.
    float ScaleMaxDistance = 0;
    /// Both over the share of the time.
    Animation::Curve HeightCurve = Animation::Curve::Linear();
    Animation::Curve MoveCurve = Animation::Curve::Linear();

    void Fields(FieldVisitor& field) override;
};

/// Covers a share of the remaining way each frame.
class RelativeMovementData final : public IFlightItemMovementData {
public:
    /// The seconds that the curves span.
    float Time = 0;
    float NearThreshold = 0.5f;
    Animation::Curve RelativeSpeedCurve = Animation::Curve::Constant(1);
    Animation::Curve ScaleMultiplierCurve = Animation::Curve::Constant(1);

    void Fields(FieldVisitor& field) override;
};

/// Is sucked in, circling the target's forward axis.
class VacuumObjectMovementData final : public IFlightItemMovementData {
public:
    float Speed = 0;
    float AngularSpeed = 0;
    /// Both over the distance that is left.
    Animation::Curve SpeedMultiplierCurve = Animation::Curve::Constant(1);
    Animation::Curve ScaleMultiplierCurve = Animation::Curve::Constant(1);

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
