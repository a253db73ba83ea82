/*
 * Update hands the current stage's voices to the device, which mirrors them onto 24 OpenAL
 * sources. Channels whose voice has ended are freed first, then voices with an Id above the last
 * one seen are started, so Ids have to be above 0 and rise along the list and between calls. When
 * no device opens, the pointer stays null and Update does nothing.
 */
#include "Host/Sound/SoundOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundStage.h"

namespace Furrow::Host {

/// An open OpenAL device, with a fixed number of channels that follow the stage's voices.
class SoundOutput::Device {
public:
    // The context is made current before the constructor runs, because the OpenAL calls there act
    // on the current one. A failure closes what was opened and gives null.
    static std::unique_ptr<Device> TryOpen() {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (context && alcMakeContextCurrent(context)) return std::make_unique<Device>(device, context);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        // The stage has worked out the distance already.
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.Source);
            alSourcei(channel.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
        // holds. Both need the context, so it goes after them.
        for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
        for (const auto& entry : _buffers) alDeleteBuffers(1, &entry.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Follow(std::span<const Audio::Voice> voices) {
        for (Channel& channel : _channels) {
            if (channel.VoiceId != 0) Follow(channel, voices);
        }
        for (const Audio::Voice& voice : voices) {
            // A voice gets one chance to start: if it is silent at first sight, or loses its
            // channel later, it is not started again.
            if (voice.Id <= _lastStarted) continue;
            _lastStarted = voice.Id;
            if (voice.Gain > 0) Start(voice);
        }
    }

private:
    struct Channel {
        ALuint Source = 0;
        /// 0 while it is free.
        std::uint64_t VoiceId = 0;
    };

    static void Follow(Channel& channel, std::span<const Audio::Voice> voices) {
        for (const Audio::Voice& voice : voices) {
            if (voice.Id == channel.VoiceId) return Adjust(channel, voice);
        }
        alSourceStop(channel.Source);
        channel.VoiceId = 0;
    }

    // Places the sound on a half circle of radius 1 before the listener: a pan of 0.6 gives x 0.6
    // and z -0.8. The clamp keeps the root real should a pan pass 1.
    static void Adjust(const Channel& channel, const Audio::Voice& voice) {
        alSourcef(channel.Source, AL_GAIN, voice.Gain);
        // OpenAL's listener looks along -Z.
        alSource3f(channel.Source, AL_POSITION, voice.Pan, 0, -std::sqrt(Math::Clamp01(1 - voice.Pan * voice.Pan)));
    }

    /// Takes a free channel, or else the one that has played longest.
    void Start(const Audio::Voice& voice) {
        // Free channels hold 0 and so win. With Ids 7, 9 and 5 and none free, 5 is the oldest and
        // gives way.
        Channel& channel = *std::min_element(_channels.begin(), _channels.end(),
                                             [](const Channel& a, const Channel& b) { return a.VoiceId < b.VoiceId; });
        channel.VoiceId = voice.Id;
        // A playing source refuses a new buffer.
        alSourceStop(channel.Source);
        alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(BufferFor(*voice.Clip)));
        Adjust(channel, voice);
        alSourcePlay(channel.Source);
    }

    // Uploads a clip once and finds it again by its address, so the clip has to stay there while
    // the device lives.
    ALuint BufferFor(const Audio::AudioClip& clip) {
        ALuint& buffer = _buffers[&clip];
        if (buffer == 0) {
            const auto samples = clip.Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                         Audio::AudioClip::SampleRate);
        }
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::array<Channel, 24> _channels;
    std::unordered_map<const Audio::AudioClip*, ALuint> _buffers;
    std::uint64_t _lastStarted = 0;
};

SoundOutput::SoundOutput() : _device(Device::TryOpen()) {
    if (!_device) Log::Info("There is no sound device, so the game is silent.");
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Update() {
    if (_device) _device->Follow(Audio::SoundStage::Current().Voices());
}

} // namespace Furrow::Host
