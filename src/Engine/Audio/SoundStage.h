#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Scene/Runtime.h"

namespace Furrow::Audio {

class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;

/// One playing of a clip.
struct Voice {
    /// Rises with every voice of a run.
    std::uint64_t Id = 0;
    const AudioClip* Clip = nullptr;
    /// From 0 to 1, with the source's volume, the mixer and the distance in it.
    float Gain = 0;
    /// From -1 (left) to 1 (right).
    float Pan = 0;
    float Elapsed = 0;
    Ref<AudioSource> Source;
};

/// What is sounding in a run. It makes no sound itself: after each frame the host matches its output to `Voices`.
class SoundStage final : public RuntimeModule {
public:
    SoundStage();
    static SoundStage& Current() { return Runtime::Current().Module<SoundStage>(); }

    /// Oldest first. A voice stays a little past its clip's end, since an output starts late.
    std::span<const Voice> Voices() const { return _voices; }

private:
    friend class AudioListener;
    friend class AudioMixer;
    friend class AudioSource;

    void Play(AudioSource& source, const AudioClip& clip);
    void Stop(const AudioSource& source);
    void SetDecibels(const AudioMixerGroup& group, float decibels);
    float Decibels(const AudioMixerGroup& group) const;
    float GainOf(const AudioMixerGroup* group) const;
    void Age();
    void Mix(Voice& voice) const;

    std::vector<Voice> _voices;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<std::pair<const AudioMixerGroup*, float>> _decibels;
    std::uint64_t _lastId = 0;
    Subscriptions _subscriptions;
};

} // namespace Furrow::Audio
