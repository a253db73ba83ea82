/*
 * Simulates short-lived loose models and hands them to the renderer. Play puts a system on the
 * world's list, and in the Particles phase the world steps the listed systems that are playing. A
 * step ages and moves the particles, emits what is owed and finishes once nothing is left, while
 * Submit only reads the result. _emitting says that more may come, _playing that steps are needed,
 * and _listed that the list already holds the system.
 */
#include "Engine/Animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Content/Fields.h"
#include "Engine/Render/DrawListBuilder.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Modelling/MeshBuilder.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Animation {

/// Steps the particle systems that are playing, in game time.
class ParticleWorld final : public RuntimeModule {
public:
    ParticleWorld() : _phase(Runtime::Current().On(Phase::Particles).Connect([this] { Step(); })) {}

    std::vector<Ref<ParticleSystem>> Playing;
    RandomSource Seeds;

private:
    void Step() {
        // By index: a system that finishes may wake others, which join the list.
        for (std::size_t index = 0; index < Playing.size(); ++index) {
            // Copied out as a plain pointer, because a step that wakes another system can grow the
            // list and move its elements.
            ParticleSystem* system = Playing[index];
            if (system && system->_playing) system->Step(Time::DeltaTime());
        }
        // Sweeps after the loop, so that indices hold during it. A system that was played again
        // within its own step is still playing here and keeps its single entry.
        std::erase_if(Playing, [](const Ref<ParticleSystem>& system) {
            if (system) system->_listed = system->_playing;
            return !system || !system->_listed;
        });
    }

    Subscription _phase;
};

namespace {
constexpr int MaxParticles = 1000;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Particles in the air vanish at once and the stop action does not run, since Finish is not
    // called. The world drops the entry in its next sweep.
    _particles.clear();
    _playing = _emitting = false;
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    auto& world = Runtime::Current().Module<ParticleWorld>();
    // An entry outlives a disable until the sweep, so playing again before then must not add a
    // second one, which would step the system twice a frame.
    if (!std::exchange(_listed, true)) world.Playing.emplace_back(this);
    _random = RandomSource(world.Seeds.Next());
    _playing = _emitting = true;
    _elapsed = 0;
    // The burst waits for the step, so that whoever made the node can still put it in its place.
    _owed = static_cast<float>(_burst);
}

void ParticleSystem::Step(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        const Vec3 push = _wander > 0 ? _random.InsideUnitSphere() * _wander : Vec3(0);
        particle.Velocity = (particle.Velocity + (push - Axis::Up * _gravity) * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
    }
    // Removed before emitting, so that the dead free their places under the cap and new particles
    // are first drawn at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    if (_emitting) {
        // Without looping, only the part of the step inside the duration counts: at 0.9 of 1
        // second, a step of 0.2 adds 0.1 seconds' worth. A duration of 0 leaves just the burst.
        _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _elapsed));
        _elapsed += seconds;
        const int due = Math::ToInt(_owed);
        // The remainder carries over, so low rates still emit. The whole of `due` is taken off, so
        // particles refused by the cap are dropped, not postponed.
        _owed -= static_cast<float>(due);
        Emit(std::min(due, MaxParticles - ParticleCount()));
        _emitting = _loop || _elapsed < _duration;
    }
    if (!_emitting && _particles.empty()) Finish();
}

void ParticleSystem::Emit(int count) {
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    for (int made = 0; made < count; ++made) {
        const Vec3 offset{within({-1, 1}), within({-1, 1}), within({-1, 1})};
        // The square root keeps headings from crowding the middle: a quarter of them fall within
        // half the spread.
        const float tilt = _spread * std::sqrt(_random.Value());
        const Quat heading = Math::FromEuler({tilt, within({0, 360}), 0});
        // Value-initialised by the empty call, which is what starts Age at 0.
        Particle& particle = _particles.emplace_back();
        particle.Position = SceneNode().TransformPoint(offset * _area);
        particle.Velocity = SceneNode().Rotation() * heading * Axis::Up * within(_speed);
        particle.Rotation = _random.Rotation();
        particle.SpinAxis = _random.OnUnitSphere();
        if (!_colors.empty()) particle.Color = _colors[_random.Next() % _colors.size()];
        particle.Size = within(_size);
        particle.Life = within(_life);
    }
}

void ParticleSystem::Finish() {
    // Cleared before the stop action, so that code it triggers already sees the system as not
    // playing.
    _playing = false;
    if (_stopAction == ParticleStopAction::Disable) SceneNode().SetActive(false);
    if (_stopAction == ParticleStopAction::Destroy) SceneNode().Destroy();
}

void ParticleSystem::Submit(Render::DrawListBuilder& builder) {
    const Render::Mesh& mesh = _model ? _model->Mesh() : Render::BallMesh();
    for (const Particle& particle : _particles) {
        // They pop up and shrink away in place of fading, which keeps them solid and in one batch.
        const float share = particle.Age / particle.Life;
        // Size starts at 0.3 of full, is full from a share of 0.0875 to 0.6, and falls to 0 at the
        // end of life.
        const float size = particle.Size * std::min({1.0f, 0.3f + share * 8, (1 - share) * 2.5f});
        const Quat rotation = Math::AngleAxis(_spin * particle.Age, particle.SpinAxis) * particle.Rotation;
        builder.AddLoose(mesh, Math::Compose(particle.Position, rotation, Vec3(size)), particle.Color, _glow);
    }
}

void ParticleSystem::Fields(FieldVisitor& field) {
    field("Model", _model);
    field("Colors", _colors);
    field("Burst", _burst);
    field("Rate", _rate);
    field("Duration", _duration);
    field("Loop", _loop);
    field("PlayOnAwake", _playOnAwake);
    field("StopAction", _stopAction);
    field("Area", _area);
    field("Spread", _spread);
    field("Speed", _speed);
    field("Life", _life);
    field("Size", _size);
    field("Gravity", _gravity);
    field("Drag", _drag);
    field("Spin", _spin);
    field("Wander", _wander);
    field("Glow", _glow);
    // Submit divides by Life.
    field.Require(_life.x > 0 && _life.y > 0, "Life must be above 0");
    field.Require(_burst >= 0 && _rate >= 0 && _duration >= 0, "Burst, Rate and Duration cannot be negative");
}

} // namespace Furrow::Animation
