/*
 * Keeps the voices that sound in a run. `Play` adds a voice, `Age` drops the finished ones in the
 * input phase, and the end of the frame mixes the rest again so that gain and pan follow their
 * sources. `Stop` cuts a source's voices or detaches them, and a detached voice keeps its last
 * gain and pan. A group whose volume was never set counts as 0 decibels.
 */
#include "Engine/Audio/SoundStage.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Audio {
namespace {

/// How long a voice outlasts its clip, so that a slow frame does not cut a short sound off.
constexpr float VoiceGrace = 0.3f;
/// Content may close a circle of parents.
constexpr int DeepestGroup = 16;

} // namespace

SoundStage::SoundStage() {
    Runtime& runtime = Runtime::Current();
    _subscriptions += runtime.On(Phase::Input).Connect([this] { Age(); });
    _subscriptions += runtime.On(Phase::EndOfFrame).Connect([this] {
        for (Voice& voice : _voices) Mix(voice);
    });
}

void SoundStage::Play(AudioSource& source, const AudioClip& clip) {
    _voices.push_back({.Id = ++_lastId, .Clip = &clip, .Source = source});
    // Mixed at once, so that the voice has its gain and pan before the next end of frame.
    Mix(_voices.back());
}

void SoundStage::Stop(const AudioSource& source) {
    for (Voice& voice : _voices) {
        if (voice.Source.Get() != &source) continue;
        // Detached even if it is kept, so that `Mix` no longer reads the source.
        voice.Source = nullptr;
        // One that has had its time is left to ring out.
        if (voice.Elapsed < voice.Clip->Length() - Time::FixedDeltaTime) voice.Clip = nullptr;
    }
    // A null clip only marks a voice for removal here; `Age` reads `Clip` unchecked, so none may
    // stay in the list.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.Clip; });
}

void SoundStage::SetDecibels(const AudioMixerGroup& group, float decibels) {
    for (auto& entry : _decibels) {
        if (entry.first != &group) continue;
        entry.second = decibels;
        return;
    }
    _decibels.emplace_back(&group, decibels);
}

float SoundStage::Decibels(const AudioMixerGroup& group) const {
    for (const auto& entry : _decibels) {
        if (entry.first == &group) return entry.second;
    }
    return 0;
}

float SoundStage::GainOf(const AudioMixerGroup* group) const {
    float decibels = 0;
    // Decibels add up where gains would multiply: -6 in a group and -6 in its parent make -12, a
    // gain of about 0.25. The depth limit ends a circle of parents.
    for (int depth = 0; group && depth < DeepestGroup; ++depth, group = group->Parent) decibels += Decibels(*group);
    return decibels > AudioMixer::Silence ? std::pow(10.0f, decibels / 20) : 0;
}

void SoundStage::Age() {
    for (Voice& voice : _voices) voice.Elapsed += Time::UnscaledDeltaTime();
    std::erase_if(_voices, [](const Voice& voice) { return voice.Elapsed > voice.Clip->Length() + VoiceGrace; });
}

void SoundStage::Mix(Voice& voice) const {
    if (!voice.Source) return;
    const AudioSource& source = *voice.Source;
    voice.Gain = Math::Clamp01(source.Volume * GainOf(source.OutputGroup));
    // This flat result stands when the sound has no blend, there is no listener, or the distance
    // is not finite.
    voice.Pan = 0;

    const float blend = Math::Clamp01(source.SpatialBlend);
    if (blend == 0 || _listeners.empty()) return;
    const Node& ear = _listeners.back()->SceneNode();
    const Vec3 way = source.SceneNode().Position() - ear.Position();
    if (!Math::IsFinite(way)) return;
    // With a `MinDistance` of 3 and the ear 12 away, the full effect is 3/12 = 0.25, and a blend
    // of 0.5 gives 0.625. The maximum keeps nearer sounds at 1 and the divisor above zero.
    voice.Gain *= Math::Lerp(1.0f, source.MinDistance / std::max(glm::length(way), source.MinDistance), blend);
    // The sideways share of the direction: 0 straight ahead or behind, 1 fully to the right.
    voice.Pan = blend * glm::dot(Math::Normalized(way), ear.Right());
}

} // namespace Furrow::Audio
