/*
 * Splits, steps and turns vectors; the dot-product helpers normalise the direction themselves,
 * while the line projection uses its direction as given.
 */
#include "Common/Utils/VectorMath.h"

namespace Furrow::VectorMath {

float GetDotProduct(Vec3 vector, Vec3 direction) { return glm::dot(vector, Math::Normalized(direction)); }

Vec3 ExtractDotVector(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Math::Normalized(direction);
    return unit * glm::dot(vector, unit);
}

Vec3 RemoveDotVector(Vec3 vector, Vec3 direction) { return vector - ExtractDotVector(vector, direction); }

Vec3 IncrementVectorTowardTargetVector(Vec3 current, float speed, float deltaTime, Vec3 target) {
    return Math::MoveTowards(current, target, speed * deltaTime);
}

float GetAngle(Vec3 from, Vec3 to, Vec3 normal) {
    const float angle = Math::Angle(from, to);
    // The cross product gives the sign: from X to Y is +90 about Z, and -90 about -Z.
    return glm::dot(normal, glm::cross(from, to)) < 0 ? -angle : angle;
}

Vec3 RotateVectorOntoPlane(Vec3 vector, Vec3 planeNormal, Vec3 upDirection) {
    return Math::FromToRotation(upDirection, planeNormal) * vector;
}

Vec3 ProjectPointOntoLine(Vec3 lineStart, Vec3 lineDirection, Vec3 point) {
    // The direction's length enters twice, so a length of 2 would make the offset 4 times too
    // long.
    return lineStart + lineDirection * glm::dot(point - lineStart, lineDirection);
}

} // namespace Furrow::VectorMath
