/*
 * Raises the queued events in the order they were posted and keeps which fingers and keys are
 * down. Each Raise updates that state before it calls the listeners, and drops events that do not
 * fit it, such as a move without a down.
 */
#include "Engine/Scene/Input.h"

#include <algorithm>

namespace Furrow {

void Input::Dispatch() {
    // By index and by copy, since a listener may post more.
    for (std::size_t index = 0; index < _queue.size(); ++index) {
        std::visit([this](auto event) { Raise(event); }, _queue[index]);
    }
    _queue.clear();
}

void Input::ReleaseAll() {
    // Events still waiting go first, so that none is raised after the release.
    _queue.clear();
    // Each cancel erases its finger, which ends the loop.
    while (!_fingers.empty())
        Raise(PointerEvent{_fingers.back().Finger, PointerPhase::Cancel, _fingers.back().Position});
    for (std::size_t key = 0; key < _keys.size(); ++key) Raise(KeyEvent{static_cast<Key>(key), false});
}

void Input::Raise(const PointerEvent& event) {
    const auto held = std::find_if(_fingers.begin(), _fingers.end(),
                                   [&event](const PointerEvent& finger) { return finger.Finger == event.Finger; });
    if (event.Phase == PointerPhase::Down) {
        // The host can lose the end of a touch.
        if (held != _fingers.end()) Raise(PointerEvent{event.Finger, PointerPhase::Cancel, held->Position});
        _fingers.push_back(event);
    } else if (held == _fingers.end()) {
        return;
    } else if (event.Phase == PointerPhase::Move) {
        *held = event;
    } else {
        _fingers.erase(held);
    }
    OnPointer.Raise(event);
}

void Input::Raise(const KeyEvent& event) {
    // A repeated down for a held key stops here.
    if (event.Key == Key::None || IsHeld(event.Key) == event.Down) return;
    _keys[static_cast<std::size_t>(event.Key)] = event.Down;
    OnKey.Raise(event);
}

} // namespace Furrow
