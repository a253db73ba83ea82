#pragma once

#include "Engine/Scene/Screen.h"
#include "Host/Presenter.h"
#include "Host/Sdl/SdlWindow.h"

namespace Furrow::Playtest {

/// Draws the current frame with no display. Making one starts GL, so make it only for a picture.
class Photographer {
public:
    Host::Picture Take() { return _presenter.Capture(Screen::Current()); }

private:
    Host::SdlWindow _context{{64, 64}, Host::WindowMode::Offscreen};
    Host::Presenter _presenter;
};

} // namespace Furrow::Playtest
