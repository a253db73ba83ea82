#pragma once

#include <vector>

#include "Engine/Base/Random.h"
#include "Engine/Render/Drawable.h"

namespace Furrow::Render {
class Model;
}

namespace Furrow::Animation {

/// What happens to the node once the system has stopped emitting and its last particle is gone.
enum class ParticleStopAction { None, Disable, Destroy };

/// Throws out small models that fly, tumble and shrink away, in world space. See docs/content/models.md.
class ParticleSystem final : public Render::Drawable {
public:
    /// Starts over; particles in the air stay.
    void Play();
    /// Emits no more.
    void Stop() { _emitting = false; }
    /// True while it emits or has particles in the air.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    ParticleStopAction StopAction() const { return _stopAction; }
    void SetStopAction(ParticleStopAction action) { _stopAction = action; }

    void Submit(Render::DrawListBuilder& builder) override;
    void Fields(FieldVisitor& field) override;

private:
    friend class ParticleWorld;

    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Quat Rotation;
        Vec3 SpinAxis;
        Furrow::Color Color;
        float Size;
        float Age;
        float Life;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    void Emit(int count);
    void Finish();

    const Render::Model* _model = nullptr;
    std::vector<Color> _colors;
    int _burst = 12;
    float _rate = 0;
    float _duration = 0;
    bool _loop = false;
    bool _playOnAwake = true;
    ParticleStopAction _stopAction = ParticleStopAction::None;
    Vec3 _area;
    float _spread = 45;
    /// Each of these three is a range to draw from.
    Vec2 _speed{1, 2};
    Vec2 _life{0.5f, 0.9f};
    Vec2 _size{0.06f, 0.12f};
    float _gravity = 5;
    float _drag = 0;
    float _spin = 240;
    float _wander = 0;
    float _glow = 0;

    std::vector<Particle> _particles;
    RandomSource _random;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _playing = false;
    bool _listed = false;
};

} // namespace Furrow::Animation
