#pragma once

#include "Engine/Base/Math.h"

/// The projections of the character motor. A direction need not be normalised.
namespace Furrow::VectorMath {

float GetDotProduct(Vec3 vector, Vec3 direction);
/// The part of the vector along the direction.
Vec3 ExtractDotVector(Vec3 vector, Vec3 direction);
/// The vector without that part.
Vec3 RemoveDotVector(Vec3 vector, Vec3 direction);
Vec3 IncrementVectorTowardTargetVector(Vec3 current, float speed, float deltaTime, Vec3 target);
/// In degrees, signed about the normal.
float GetAngle(Vec3 from, Vec3 to, Vec3 normal);
/// Turns the vector as `upDirection` has to turn to become `planeNormal`.
Vec3 RotateVectorOntoPlane(Vec3 vector, Vec3 planeNormal, Vec3 upDirection);
/// Here the direction has to be normalised.
Vec3 ProjectPointOntoLine(Vec3 lineStart, Vec3 lineDirection, Vec3 point);

} // namespace Furrow::VectorMath
