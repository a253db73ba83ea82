#pragma once

#include <memory>

namespace Furrow::Host {

/// Plays the current run's sounds through OpenAL. With no sound device it is silent. It serves one run, and
/// keeps the clips that it has played.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();

    /// Starts, adjusts and stops what is sounding. Call it after each frame.
    void Update();

private:
    class Device;

    std::unique_ptr<Device> _device;
};

} // namespace Furrow::Host
