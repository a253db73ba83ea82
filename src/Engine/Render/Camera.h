#pragma once

#include <optional>

#include "Engine/Render/Frustum.h"
#include "Engine/Scene/Component.h"

namespace Furrow::Render {

/// Looks along its node's Z. While a `VirtualCamera` is enabled, the main camera follows it.
class Camera final : public Component {
public:
    /// The one enabled last; null when there is none.
    static Camera* Main();

    /// In degrees from the bottom of the picture to its top. On a narrow screen it is wider than content asks, so
    /// that the view from side to side stays usable.
    float FieldOfView() const;
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Render::Frustum Frustum() const;

    /// X and Y run from 0 to 1 over the picture. Z is the distance ahead, and negative behind the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// The same with X and Y in pixels from the bottom left.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfExtent() const;

    float _fieldOfView = 60;
    float _near = 0.08f;
    float _far = 600;
};

/// Smooth random movement on several channels, as of a head. It turns and shifts the main camera, not its owner.
struct CameraNoise {
    float AmplitudeGain = 1;
    float FrequencyGain = 1;
    /// At gains of 1: degrees about each axis, metres along each, and swings a second.
    Vec3 Rotation{0.25f, 0.15f, 0.2f};
    Vec3 Position{0.004f, 0.012f, 0};
    float Frequency = 1;

    void Fields(FieldVisitor& field);
};

/// A point of view, such as the player's eyes. After the late tick, the main camera takes the pose and the field of
/// view of the one enabled last.
class VirtualCamera final : public Component {
public:
    /// Null when it has no noise stage.
    CameraNoise* Noise() { return _noise ? &*_noise : nullptr; }

    void Fields(FieldVisitor& field) override;

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceNoise(float seconds);
    void Lead(Camera& camera) const;

    float _fieldOfView = 60;
    std::optional<CameraNoise> _noise;
    double _noisePhase = 0;
    float _noiseAmplitude = 0;
};

} // namespace Furrow::Render
