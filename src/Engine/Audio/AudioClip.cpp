/*
 * Synthesises a sound from its recipe of tones. `AudioClip::Samples` has `AddTone` add each tone
 * to one float buffer, with a fresh `Oscillator` per tone, then clips the sum and keeps it as
 * 16-bit samples for later calls. The `Fields` methods check the limits that this arithmetic leans
 * on, such as a pitch above zero and a length beyond the attack.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Audio {
namespace {

constexpr float LongestClip = 10;
constexpr float HighestPitch = 7000;

/// Gives a waveform sample by sample, at a pitch that may change.
class Oscillator {
public:
    explicit Oscillator(Waveform wave) : _wave(wave) {}

    /// `life` falls from 1 to 0 over the tone.
    float Next(float pitch, float life) {
        // The angle in radians that one sample covers: 441 Hz at 44100 samples a second gives
        // 2π/100, about 0.063.
        const float step = 2 * Math::Pi * pitch / AudioClip::SampleRate;
        _phase += step;
        // One subtraction is enough, since even 7000 Hz steps only about 1 radian. A small phase
        // keeps its float precision.
        if (_phase > 2 * Math::Pi) _phase -= 2 * Math::Pi;
        switch (_wave) {
        case Waveform::Sine: return std::sin(_phase);
        // The first three terms of a triangle's series. At the peak they add up to 1 + 1/9 + 1/25,
        // about 1.15, which 0.85 brings back under 1.
        case Waveform::Triangle: return 0.85f * (std::sin(_phase) - Overtone(3, step) / 9 + Overtone(5, step) / 25);
        case Waveform::Bell:
            // The overtones fade faster than the base: at half of `life` the second is down to a
            // quarter and the fourth to a sixteenth, so the tone ends close to a pure sine.
            return 0.75f * std::sin(_phase) +
                   life * life * (0.2f * Overtone(2, step) + 0.15f * life * life * Overtone(4, step));
        case Waveform::Noise: return BandOfNoise(step);
        }
        return 0;
    }

private:
    /// Silent when it is too high for the sample rate, where it would fold back out of tune.
    float Overtone(float number, float step) const { return number * step < Math::Pi ? std::sin(number * _phase) : 0; }

    /// White noise through a state-variable band-pass filter, evened out so that a low band is as loud as a high one.
    float BandOfNoise(float step) {
        _low += step * _band;
        _band += step * (_random.Range(-1.0f, 1.0f) - _low - _band);
        return 0.6f * _band / std::sqrt(step);
    }

    Waveform _wave;
    RandomSource _random;
    float _phase = 0;
    float _low = 0;
    float _band = 0;
};

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(Math::ToInt(seconds * AudioClip::SampleRate)); }

void AddTone(const Tone& tone, std::vector<float>& mix) {
    const std::size_t first = SamplesIn(tone.Start);
    const std::size_t count = SamplesIn(tone.Length);
    const auto length = static_cast<float>(count);
    const float attack = std::max(1.0f, tone.Attack * AudioClip::SampleRate);
    // The factor per sample that multiplies up to the whole pitch ratio after `count` samples.
    // From 440 to 880 the pitch is about 622 halfway; without an `EndPitch` the factor is 1.
    const float glide = std::pow(tone.EndPitch.value_or(tone.Pitch) / tone.Pitch, 1 / length);
    // Only ever grows, because tones may overlap and come in any order.
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(tone.Wave);
    float pitch = tone.Pitch;
    for (std::size_t index = 0; index < count; ++index, pitch *= glide) {
        const auto at = static_cast<float>(index);
        // Above 1 during the attack and clamped there, so the decay starts just as the attack
        // ends.
        const float life = Math::Clamp01((length - at) / (length - attack));
        const float envelope = std::min(1.0f, at / attack) * std::pow(life, tone.Decay);
        mix[first + index] += tone.Volume * envelope * oscillator.Next(pitch, life);
    }
}

} // namespace

void Tone::Fields(FieldVisitor& field) {
    field("Wave", Wave);
    field("Pitch", Pitch);
    field("EndPitch", EndPitch);
    field("Start", Start);
    field("Length", Length);
    field("Volume", Volume);
    field("Attack", Attack);
    field("Decay", Decay);
    const auto audible = [](float pitch) { return pitch >= 20 && pitch <= HighestPitch; };
    field.Require(audible(Pitch) && audible(EndPitch.value_or(Pitch)), "a pitch must lie between 20 and 7000");
    field.Require(Start >= 0 && Start + Length <= LongestClip, "a tone must lie within the first 10 seconds");
    // The margin of a millisecond, about 44 samples, keeps the divisor `length - attack` in
    // `AddTone` above zero.
    field.Require(Attack >= 0 && Length >= Attack + 0.001f, "Length must be longer than Attack");
    field.Require(Decay > 0, "Decay must be above 0");
}

float AudioClip::Length() const {
    float length = 0;
    for (const Tone& tone : Tones) length = std::max(length, tone.Start + tone.Length);
    return length;
}

std::span<const std::int16_t> AudioClip::Samples() const {
    // Empty means not synthesised yet. Once filled, the samples no longer follow changes to
    // `Tones`.
    if (_samples.empty()) {
        std::vector<float> mix;
        for (const Tone& tone : Tones) AddTone(tone, mix);
        _samples.reserve(mix.size());
        for (const float sample : mix) {
            // Overlapping tones can add up to more than 1, which would not fit 16 bits without the
            // clamp.
            _samples.push_back(static_cast<std::int16_t>(Math::ToInt(Math::Clamp(sample, -1.0f, 1.0f) * 32767)));
        }
    }
    return _samples;
}

void AudioClip::Fields(FieldVisitor& field) {
    field("Tones", Tones);
    field.Require(!Tones.empty(), "a sound needs a tone");
}

} // namespace Furrow::Audio
