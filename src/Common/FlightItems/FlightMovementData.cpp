/*
 * Names the settings of the three movements for a visitor and requires positive speeds where a
 * flight depends on them.
 */
#include "Common/FlightItems/FlightMovementData.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void ParabolaMovementData::Fields(FieldVisitor& field) {
    field("AvgSpeedMin", AvgSpeedMin);
    field("AvgSpeedMax", AvgSpeedMax);
    field("MoveHeight", MoveHeight);
    field("AngularSpeed", AngularSpeed);
    field("StartAngleMin", StartAngleMin);
    field("StartAngleMax", StartAngleMax);
    field("ScaleMaxDistance", ScaleMaxDistance);
    field("HeightCurve", HeightCurve);
    field("MoveCurve", MoveCurve);
    // The flight time is the distance divided by a speed drawn between these two. The default
    // AvgSpeedMin of -90 fails the check, so content has to set it.
    field.Require(AvgSpeedMin > 0 && AvgSpeedMax > 0, "AvgSpeedMin and AvgSpeedMax must be above 0");
}

void RelativeMovementData::Fields(FieldVisitor& field) {
    // Divides the elapsed seconds: with a Time of 4, one second into the flight both curves are
    // read at 0.25.
    field("Time", Time);
    field("NearThreshold", NearThreshold);
    field("RelativeSpeedCurve", RelativeSpeedCurve);
    field("ScaleMultiplierCurve", ScaleMultiplierCurve);
}

void VacuumObjectMovementData::Fields(FieldVisitor& field) {
    field("Speed", Speed);
    field("AngularSpeed", AngularSpeed);
    field("SpeedMultiplierCurve", SpeedMultiplierCurve);
    field("ScaleMultiplierCurve", ScaleMultiplierCurve);
    // Speed scales each step towards the end, so the default of 0 would never bring the object
    // nearer.
    field.Require(Speed > 0, "Speed must be above 0");
}

} // namespace Furrow
