#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow::Audio {

enum class Waveform { Sine, Triangle, Bell, Noise };

/// One note or rustle of a sound. Times are seconds and pitches hertz.
struct Tone {
    Waveform Wave = Waveform::Sine;
    /// For noise, the middle of its band.
    float Pitch = 440;
    /// Where the pitch has glided to by the end.
    std::optional<float> EndPitch;
    float Start = 0;
    float Length = 0.2f;
    float Volume = 0.5f;
    float Attack = 0.005f;
    /// How sharply it dies away after the attack: 1 is a straight line, and more is more percussive.
    float Decay = 3;

    void Fields(FieldVisitor& field);
};

/// A sound, written as a recipe of tones.
class AudioClip final : public Asset {
public:
    static constexpr int SampleRate = 44100;

    std::vector<Tone> Tones;

    /// In seconds.
    float Length() const;
    /// One channel, synthesised on first use.
    std::span<const std::int16_t> Samples() const;
    void Fields(FieldVisitor& field) override;

private:
    mutable std::vector<std::int16_t> _samples;
};

} // namespace Furrow::Audio
