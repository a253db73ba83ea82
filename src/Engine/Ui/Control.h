#pragma once

#include "Engine/Scene/Input.h"
#include "Engine/Ui/Element.h"

namespace Furrow::Ui {

/// One finger on a control, in pixels from the bottom left.
struct Pointer {
    Vec2 Position;
    /// Since the last event of this finger.
    Vec2 Delta;
};

/// Whatever answers a finger on its node's rectangle. A node holds one finger at a time, and all its controls hear
/// it. Every down is followed by one up, also when the control is hidden or a list takes the finger over.
class Control : public Element {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { Repaint(_interactable, interactable); }
    /// The key that stands for a finger on the middle of the control.
    Key BoundKey() const { return _key; }

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger was lifted on the control.
    virtual void OnPointerClick() {}
    /// Whether this takes over a finger that came down on something under its node and has moved so many pixels.
    virtual bool StealsDrag(Vec2 /*moved*/) const { return false; }

    bool StopsPointer() const override { return true; }
    void Fields(FieldVisitor& field) override;

private:
    bool _interactable = true;
    Key _key = Key::None;
};

} // namespace Furrow::Ui
