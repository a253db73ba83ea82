#pragma once

#include <bitset>
#include <variant>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

// clang-format off
enum class Key {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Enter, Tab, Left, Right, Up, Down,
};
// clang-format on

/// `Cancel` ends a touch without its meaning anything, as when the app loses focus.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int Finger = 0;
    PointerPhase Phase = PointerPhase::Down;
    /// In pixels from the bottom left.
    Vec2 Position;
};

struct KeyEvent {
    Furrow::Key Key = Key::None;
    bool Down = false;
};

/// Fingers and keys. The host posts events whenever it likes; they are raised at the start of the next frame.
/// Listeners see only well-formed gestures: a down, any moves, then one up or cancel.
class Input {
public:
    static Input& Current();

    void Post(const PointerEvent& event) { _queue.emplace_back(event); }
    void Post(const KeyEvent& event) { _queue.emplace_back(event); }
    bool IsHeld(Key key) const { return _keys[static_cast<std::size_t>(key)]; }

    Signal<const PointerEvent&> OnPointer;
    Signal<const KeyEvent&> OnKey;

private:
    friend class Runtime;

    void Dispatch();
    void ReleaseAll();
    void Raise(const PointerEvent& event);
    void Raise(const KeyEvent& event);

    std::vector<std::variant<PointerEvent, KeyEvent>> _queue;
    std::vector<PointerEvent> _fingers;
    std::bitset<64> _keys;
};

} // namespace Furrow
