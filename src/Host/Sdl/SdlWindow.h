#pragma once

#include <memory>

#include "Engine/Base/Math.h"

struct SDL_Window;

namespace Furrow::Host {

enum class WindowMode {
    Windowed,
    Fullscreen,
    /// Draws into memory, and needs no display.
    Offscreen,
};

/// A window whose OpenGL ES 3.0 context is current for as long as it lives. Its framebuffer has a depth and a
/// stencil buffer, and no multisampling.
class SdlWindow {
public:
    /// The size is in points. Throws `HostError` when there is no display or no GL.
    SdlWindow(Vec2Int size, WindowMode mode);

    Vec2Int SizeInPixels() const;
    Vec2Int SizeInPoints() const;
    /// Of the display that the window is on, or 0 when that is not known.
    int RefreshRate() const;
    /// Whether `Present` waits for the display.
    bool IsSynced() const { return _synced; }
    void Present();
    void KeepScreenAwake(bool awake);

private:
    struct Video {
        explicit Video(WindowMode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _synced = false;
    bool _awake = false;
};

} // namespace Furrow::Host
