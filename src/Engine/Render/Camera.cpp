/*
 * Works out what a camera sees from its node's pose and its field of view, and lets a virtual
 * camera hand its own pose, shaken by noise, to a camera. The matrices, the frustum and the point
 * conversions take the shape of the picture from `HalfExtent`, so they agree on narrow screens
 * too. Components join a list of the current `RenderScene` when enabled and leave it when
 * disabled, and the last camera in the list is the main one.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Content/Fields.h"
#include "Engine/Render/RenderScene.h"

namespace Furrow::Render {
namespace {

/// A screen narrower than this keeps the width of view that it would have at this shape.
constexpr float NarrowestAspect = 0.8f;

Vec2 ScreenPixels() { return glm::max(Vec2(Screen::Current().Size), 1.0f); }

/// Within [-1, 1], and with no beat to be heard: the two waves never fall into step.
Vec3 NoiseAt(double phase, Vec3 speeds) {
    Vec3 value;
    for (int axis = 0; axis < 3; ++axis) {
        const double angle = 2 * Math::Pi * phase * speeds[axis];
        // The weights add up to 1, which keeps the sum in range, and adding the axis gives each
        // channel its own offset between the waves.
        value[axis] = static_cast<float>(0.7 * std::sin(angle) + 0.3 * std::sin(angle * 0.413 + axis));
    }
    return value;
}

void FieldOfViewField(FieldVisitor& field, float& degrees) {
    field("FieldOfView", degrees);
    field.Require(degrees >= 1 && degrees <= 170, "FieldOfView runs from 1 to 170");
}

} // namespace

Camera* Camera::Main() {
    const auto& cameras = RenderScene::Current().Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

// Half the width and height of the picture one unit ahead. At 60 degrees and an aspect of 0.5, the
// height of 0.577 is raised by 0.8 / 0.5 to 0.924, and the width comes to 0.462, as it would at
// 0.8.
Vec2 Camera::HalfExtent() const {
    const Vec2 pixels = ScreenPixels();
    const float aspect = pixels.x / pixels.y;
    const float height = std::tan(glm::radians(_fieldOfView) / 2) * std::max(1.0f, NarrowestAspect / aspect);
    return {height * aspect, height};
}

float Camera::FieldOfView() const { return 2 * glm::degrees(std::atan(HalfExtent().y)); }

Mat4 Camera::ViewMatrix() const {
    // The inverse of the pose. The conjugate undoes the rotation only while the quaternion has
    // unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(SceneNode().Rotation())), -SceneNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, _near, _far);
}

Frustum Camera::Frustum() const { return Render::Frustum(ProjectionMatrix() * ViewMatrix()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(SceneNode().Rotation()) * (world - SceneNode().Position());
    // A point level with the camera has no place in the picture and would divide by zero. Behind
    // the camera, the negative Z flips X and Y.
    if (seen.z == 0) return Vec3(0);
    return {Vec2(seen) / (HalfExtent() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z;
    return SceneNode().Position() + SceneNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(ScreenPixels(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(ScreenPixels(), 1)); }

void Camera::Fields(FieldVisitor& field) {
    FieldOfViewField(field, _fieldOfView);
    field("Near", _near);
    field("Far", _far);
    field.Require(_near > 0 && _far > _near, "Near must lie between 0 and Far");
}

void Camera::OnEnable() { RenderScene::Current().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderScene::Current().Cameras, this); }

void CameraNoise::Fields(FieldVisitor& field) {
    field("AmplitudeGain", AmplitudeGain);
    field("FrequencyGain", FrequencyGain);
    field("Rotation", Rotation);
    field("Position", Position);
    field("Frequency", Frequency);
}

void VirtualCamera::Fields(FieldVisitor& field) {
    FieldOfViewField(field, _fieldOfView);
    field("Noise", _noise);
}

void VirtualCamera::OnEnable() { RenderScene::Current().VirtualCameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(RenderScene::Current().VirtualCameras, this); }

void VirtualCamera::AdvanceNoise(float seconds) {
    // A gain that is not finite would stay in the sums below for good. Adding the two tests both
    // at once.
    if (!_noise || !std::isfinite(_noise->FrequencyGain + _noise->AmplitudeGain)) return;
    // The phase is summed and the amplitude eased, so that gains which jump do not make the view jump.
    _noisePhase += seconds * _noise->Frequency * _noise->FrequencyGain;
    _noiseAmplitude = Math::Lerp(_noiseAmplitude, _noise->AmplitudeGain, 1 - std::exp(-8 * seconds));
}

void VirtualCamera::Lead(Camera& camera) const {
    // Set before the check below, so that a camera above this node still takes the field of view.
    camera.SetFieldOfView(_fieldOfView);
    // A camera that carries its own leader would push it along.
    if (SceneNode().IsUnder(camera.SceneNode())) return;
    Vec3 position = SceneNode().Position();
    Quat rotation = SceneNode().Rotation();
    if (_noise) {
        // Uses the rotation before it is shaken, so the shift follows the axes of the steady view.
        position += rotation * (NoiseAt(_noisePhase, {0.5f, 1, 0.37f}) * _noise->Position * _noiseAmplitude);
        rotation *= Math::FromEuler(NoiseAt(_noisePhase, {0.93f, 0.41f, 0.5f}) * _noise->Rotation * _noiseAmplitude);
    }
    camera.SceneNode().SetPose(position, rotation);
}

} // namespace Furrow::Render
