#include "Host/Sdl/SdlWindow.h"

#include <string>
#include <string_view>

#include <SDL2/SDL.h>

#include "Host/HostError.h"

namespace Furrow::Host {
namespace {

[[noreturn]] void FailWithSdlReason(const char* problem) {
    throw HostError(std::string(problem) + " (" + SDL_GetError() + ")");
}

/// With no display SDL falls back on a driver that shows nothing, where a player would wait for ever.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

SDL_Window* OpenSdlWindow(Vec2Int size, WindowMode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode != WindowMode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Furrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) FailWithSdlReason("Cannot open a window with OpenGL ES 3.0");
    return window;
}

} // namespace

SdlWindow::Video::Video(WindowMode mode) {
    const bool offscreen = mode == WindowMode::Offscreen;
    // Fingers and the mouse are told apart here, so neither may be echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithSdlReason("Cannot open a display");
    if (!offscreen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw HostError("Cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    SDL_StopTextInput();
}

SdlWindow::Video::~Video() { SDL_Quit(); }

SdlWindow::SdlWindow(Vec2Int size, WindowMode mode)
    : _video(mode), _window(OpenSdlWindow(size, mode), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
    if (!_context) FailWithSdlReason("This machine offers no OpenGL ES 3.0");
    if (mode != WindowMode::Offscreen) _synced = SDL_GL_SetSwapInterval(1) == 0;
}

Vec2Int SdlWindow::SizeInPixels() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2Int SdlWindow::SizeInPoints() const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_window.get()); }

void SdlWindow::KeepScreenAwake(bool awake) {
    if (awake == _awake) return;
    _awake = awake;
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Furrow::Host

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/// Mesa and D-Bus keep some memory for good, and are unloaded before a leak report could name them. They take it in
/// these ways, which the game's own code does not use.
extern "C" const char* __lsan_default_suppressions() { return "leak:^calloc$\nleak:^realloc$\nleak:^strdup$\n"; }
/// The sanitizer's record of a thread's dynamic thread-local blocks goes stale when Mesa's driver, which has some, is
/// unloaded; the leak check at exit would then read through it and crash, in some layouts of the program.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
#endif
