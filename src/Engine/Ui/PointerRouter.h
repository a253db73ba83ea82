#pragma once

#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Ui/Control.h"

namespace Furrow::Ui {

class CanvasSystem;

/// Gives each finger, and each bound key, to the controls that it came down on.
class PointerRouter {
public:
    explicit PointerRouter(CanvasSystem& canvases);

private:
    struct Press {
        int Finger = 0;
        Ref<Node> Target;
        std::vector<Ref<Control>> Controls;
        Vec2 Start;
        Vec2 Last;
        bool WasStolen = false;
    };

    void OnPointer(const PointerEvent& event);
    void OnKey(const KeyEvent& event);
    void Begin(int finger, Vec2 position);
    void Move(Press& press, Vec2 position);
    void End(int finger, bool mayClick);
    /// A key that is held when the player leaves must not count as a click.
    void CancelAll();
    void Grab(Press& press, Node& target);
    void LetGo(Press& press, bool click);
    void DropHiddenControls();
    Node* Thief(const Press& press) const;
    /// The node that answers a finger there, if no other finger has it.
    Node* FreeTargetAt(Vec2 point) const;
    bool IsHeld(const Node& node) const;
    Press* Find(int finger);

    CanvasSystem& _canvases;
    std::vector<Press> _presses;
    Subscriptions _subscriptions;
};

} // namespace Furrow::Ui
