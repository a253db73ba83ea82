#include "Host/Sdl/DisplayLoss.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// Last: its macros take common words.
#include <X11/Xlib.h>

namespace Furrow::Host {
namespace {

std::function<void()>* whenLost = nullptr;
XIOErrorHandler lastHandler = nullptr;

/// The library ends the process as soon as this returns, and it may not be called again on that connection.
[[noreturn]] int OnDisplayLost(Display* /*display*/) {
    if (std::function<void()>* lost = std::exchange(whenLost, nullptr)) (*lost)();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

DisplayLossGuard::DisplayLossGuard(std::function<void()> lost) : _lost(std::move(lost)) {
    whenLost = &_lost;
    lastHandler = XSetIOErrorHandler(OnDisplayLost);
}

DisplayLossGuard::~DisplayLossGuard() {
    XSetIOErrorHandler(std::exchange(lastHandler, nullptr));
    whenLost = nullptr;
}

} // namespace Furrow::Host
