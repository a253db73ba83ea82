#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Scene/Input.h"

union SDL_Event;

namespace Furrow {
class Runtime;
} // namespace Furrow

namespace Furrow::Host {

/// Turns what SDL reports into the runtime's fingers, keys and notices.
class SdlEvents {
public:
    explicit SdlEvents(Runtime& runtime) : _runtime(runtime) {}

    /// Positions are scaled by the runtime's screen, which must be up to date.
    void Handle(const SDL_Event& event);

private:
    /// A touch device and a finger on it.
    using Touch = std::pair<std::int64_t, std::int64_t>;

    void HandleWindow(int change);
    void HandleMouse(PointerPhase phase, int x, int y);
    void HandleTouch(PointerPhase phase, const SDL_Event& event);

    Runtime& _runtime;
    /// Each touch that is down, with the finger number that it was given.
    std::vector<std::pair<Touch, int>> _touches;
    int _lastFinger = 0;
};

} // namespace Furrow::Host
