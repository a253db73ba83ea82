/*
 * Box tests plus scalar, vector and rotation helpers, written as free functions that share no
 * state. Degenerate input is settled low down: number conversions go through Saturate, and
 * UnitOrZero turns a vector too short to have a direction into zero. Project, LookRotation and
 * FromToRotation build on that, testing for zero or letting it pass through instead of dividing by
 * a length.
 */
#include "Engine/Base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Furrow {

bool Rect::Contains(Vec2 point) const {
    // Half-open: the low edges belong to the rectangle and the high ones do not, so a point on the
    // border of two adjoining rectangles falls in just one.
    return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
    return Min.x < other.Max().x && other.Min.x < Max().x && Min.y < other.Max().y && other.Min.y < Max().y;
}

// A default box is the point at the origin, which then stays inside, so start from the first point
// instead.
void Bounds::Encapsulate(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 extent;
    // Adding the columns without their signs gives the reach along each axis and saves visiting
    // eight corners. Half sizes (1, 2, 3) after a quarter turn about Y give (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - extent, center + extent};
}

namespace Math {
namespace {

constexpr float ShortestLength = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Not-a-number would fail both comparisons below and reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    // The largest int64 becomes 2^63 as a double, one too many for the cast, so equality has to
    // saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector();
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    return glm::normalize(glm::cross(unit, std::abs(unit.x) < 0.9f ? Axis::Right : Axis::Up));
}

} // namespace

int ToInt(double value) { return Saturate<int>(value); }
std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
int RoundToInt(double value) { return ToInt(Round(value)); }
double Round(double value) { return std::nearbyint(value); }

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to the length itself.
    return wrapped >= length || wrapped <= 0 ? 0 : wrapped;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Quat Normalized(Quat rotation) {
    const float squared = glm::dot(rotation, rotation);
    // Leaving a unit rotation alone keeps it the same through any number of saves and loads.
    if (std::abs(squared - 1) < 1e-6f) return rotation;
    return squared > 0 && std::isfinite(squared) ? rotation / std::sqrt(squared) : Quat();
}

Vec2 ClampLength(Vec2 vector, float maxLength) { return Shortened(vector, maxLength); }
Vec3 ClampLength(Vec3 vector, float maxLength) { return Shortened(vector, maxLength); }

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 unit = Normalized(onto);
    return unit * glm::dot(vector, unit);
}

// A zero normal projects to zero, so the vector comes back unchanged.
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the cosine just past 1, where acos gives not-a-number.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

bool IsFinite(Vec3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }
bool IsFinite(Quat rotation) { return IsFinite(Vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w); }

Quat AngleAxis(float degrees, Vec3 axis) { return Normalized(glm::angleAxis(glm::radians(degrees), Normalized(axis))); }

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    // The angles are read off the turned axes: the slope of forward gives X, its heading Y, and
    // the heights of right and up give Z. X comes out between -90 and 90 before wrapping, so (120,
    // 0, 0) returns as about (60, 180, 180), the same rotation.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    const double level = std::hypot(axes[2].x, axes[2].z);
    glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-5) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees(glm::degrees(radians));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // Here up is zero or parallel to forward and cannot settle the roll, so the shortest turn is
    // taken.
    if (x == Vec3()) return FromToRotation(Axis::Forward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // For opposite directions the cross product and 1 + cosine both vanish, leaving no axis to
    // read; any perpendicular one serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(start));
    // This is the wanted quaternion times twice the cosine of half the angle, so normalizing
    // finishes it. At 90 degrees (1, axis) becomes (0.707, 0.707 axis).
    return Normalized(Quat(1 + cosine, glm::cross(start, end)));
}

float Angle(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Differences
    // under about 0.16 degrees count as 0, which also keeps acos in range.
    const float cosine = std::abs(glm::dot(from, to));
    return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a large step stops at the target; 90 degrees apart with a step
    // of 30 gives 1/3.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns applies scale first, then rotation, then position. The rotation has to
    // be of unit length.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Math
} // namespace Furrow
