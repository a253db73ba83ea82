/*
 * Sorts SDL events into input posts and calls on the runtime. The mouse is always finger 0, while
 * touches are numbered from 1 upward, so the two never collide. Both kinds of position end up in
 * pixels from the bottom left, though they arrive in different units. Losing focus is reported
 * apart from being hidden or minimized, which pauses.
 */
#include "Host/Sdl/SdlEvents.h"

#include <algorithm>

#include <SDL2/SDL_events.h>

#include "Engine/Scene/Runtime.h"

namespace Furrow::Host {
namespace {

constexpr int MouseFinger = 0;

/// By position, so that the keys for walking lie together on every layout.
Key KeyAtScancode(SDL_Scancode code) {
    // SDL numbers the letter keys in a row, and `Key` must do the same: D is A + 3 in both.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    switch (code) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    default: return Key::None;
    }
}

} // namespace

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _runtime.Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_FINGERDOWN: HandleTouch(PointerPhase::Down, event); break;
    case SDL_FINGERMOTION: HandleTouch(PointerPhase::Move, event); break;
    case SDL_FINGERUP: HandleTouch(PointerPhase::Up, event); break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held posts nothing, so there is no hovering.
        if (event.motion.state & SDL_BUTTON_LMASK) HandleMouse(PointerPhase::Move, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        HandleMouse(event.button.state ? PointerPhase::Down : PointerPhase::Up, event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key makes SDL repeat its key-down; only the first is posted.
        if (const Key key = KeyAtScancode(event.key.keysym.scancode); key != Key::None && !event.key.repeat) {
            _runtime.Input.Post(KeyEvent{key, event.type == SDL_KEYDOWN});
        }
        break;
    default: break;
    }
}

void SdlEvents::HandleWindow(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _runtime.SetFocused(false); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: _runtime.SetPaused(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _runtime.SetPaused(false); break;
    default: break;
    }
}

void SdlEvents::HandleMouse(PointerPhase phase, int x, int y) {
    const Screen& screen = _runtime.Screen;
    // The mouse is reported in points from the top left. At 2 pixels a point on a screen 1200
    // high, (100, 50) becomes (200, 1100).
    const Vec2 fromTopLeft = Vec2(x, y) * screen.PixelsPerPoint;
    _runtime.Input.Post(PointerEvent{MouseFinger, phase, {fromTopLeft.x, screen.Size.y - fromTopLeft.y}});
}

void SdlEvents::HandleTouch(PointerPhase phase, const SDL_Event& event) {
    // A track pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    // Finger ids are told apart per device, so the device is part of the key.
    const Touch touch{event.tfinger.touchId, event.tfinger.fingerId};
    auto held = std::find_if(_touches.begin(), _touches.end(), [&](const auto& entry) { return entry.first == touch; });
    if (held == _touches.end()) {
        if (phase != PointerPhase::Down) return;
        // Counting up before use makes the first touch 1. A move or an up with no known down was
        // dropped above, so every number that is posted starts with a down.
        held = _touches.emplace(held, touch, ++_lastFinger);
    }
    // Touches arrive as shares of the window from the top left: y = 0.25 on a screen 1000 high
    // becomes 750.
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(_runtime.Screen.Size);
    _runtime.Input.Post(PointerEvent{held->second, phase, position});
    // Erased only after the post, which still reads the number from the entry. The number is not
    // given out again; the next touch gets a higher one.
    if (phase == PointerPhase::Up) _touches.erase(held);
}

} // namespace Furrow::Host
