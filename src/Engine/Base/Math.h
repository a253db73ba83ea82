#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// X is right, Y up and Z forward; a positive turn about Y is clockwise seen from above. Angles are degrees.
namespace Furrow {

// Vectors start as zero, rotations and matrices as the identity. `Quat` is constructed as (w, x, y, z).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// Channels run from 0 to 1, in sRGB, with straight alpha.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

/// `Min` is the bottom left corner.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;

/// Truncates, saturates, and takes not-a-number as 0. Use these in place of a cast.
int ToInt(double value);
std::int64_t ToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour, in both of these.
int RoundToInt(double value);
double Round(double value);

/// Not-a-number gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
/// Unlike `std::clamp` this takes an empty range, in which the lower bound wins.
template <class T>
T Clamp(T value, T low, T high) {
    const T capped = value > high ? high : value;
    return capped < low ? low : capped;
}

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
float InverseLerp(float from, float to, float value);
/// The value wrapped into [0, length).
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);

inline float SqrLength(Vec2 vector) { return glm::dot(vector, vector); }
inline float SqrLength(Vec3 vector) { return glm::dot(vector, vector); }
/// Zero for a length of 0.00001 or less.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The identity for a rotation with no length, or one that is not finite.
Quat Normalized(Quat rotation);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Points Z along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// By the shortest way, with `t` clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Math
} // namespace Furrow
