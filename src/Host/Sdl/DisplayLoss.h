#pragma once

#include <functional>

namespace Furrow::Host {

/// While it lives, the loss of the X display (the server gone, or the connection to it broken) calls `lost`, and then
/// ends the process with a failure, since nothing can be drawn any more. `lost` must not need the display. One at a
/// time.
class DisplayLossGuard {
public:
    explicit DisplayLossGuard(std::function<void()> lost);
    ~DisplayLossGuard();
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;

private:
    std::function<void()> _lost;
};

} // namespace Furrow::Host
