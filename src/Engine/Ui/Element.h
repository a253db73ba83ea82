#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Furrow::Ui {

class Painter;
class RectTransform;

/// What a node of a canvas hands down to everything under it.
struct Style {
    float Alpha = 1;
    float Brightness = 1;
    /// From 0, full colour, to 1.
    float Grey = 0;
    /// Scales the picture about a point of the screen, and leaves the transforms alone.
    float Squeeze = 1;
    Vec2 SqueezeCenter;
    /// In pixels. It starts wider than any screen or world.
    Rect Clip{Vec2(-1e5f), Vec2(2e5f)};
    int SortingOrder = 0;
    bool Interactable = true;
    bool TakesPointers = true;
};

/// The base of the components that draw, lay out or take fingers on a canvas.
class Element : public Component {
public:
    /// The node's rectangle, which it is given if it has none.
    RectTransform& Frame() const;

    // What the canvas asks of an element.
    virtual void Affect(Style&) const {}
    virtual void Draw(Painter&) const {}
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// The node and everything under it have their places.
    virtual void OnLaidOut() {}
    /// Whether a finger on the node's rectangle stops here.
    virtual bool StopsPointer() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void InvalidateLayout() const;
    void InvalidatePicture() const;

    /// Sets a field that changes the picture and nothing's place.
    template <class T>
    void Repaint(T& field, const T& value) {
        if (field == value) return;
        field = value;
        InvalidatePicture();
    }
};

} // namespace Furrow::Ui
