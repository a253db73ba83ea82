#pragma once

#include "Engine/Ui/Element.h"

namespace Furrow::Render {
class Camera;
}

namespace Furrow::Ui {

/// Pixels to a unit of a screen canvas. A unit is a point on a phone, and grows on bigger screens.
float PixelsPerUnit();
/// Whether the screen is taller than it is wide.
bool IsUpright();

enum class CanvasSpace { Screen, World };

/// The root of a tree of UI, over the whole screen or standing in the world. One inside another only changes the order
/// of drawing.
class Canvas final : public Element {
public:
    CanvasSpace Space() const { return _space; }
    /// Higher orders lie on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { Repaint(_sortingOrder, order); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { Repaint(_overrideSorting, overrides); }
    /// A canvas in the world does not count as visible while it is behind this camera.
    Render::Camera* WorldCamera() const;
    void SetWorldCamera(Render::Camera* camera);

    /// Gives everything its place now, if that is due, and not at the end of the frame.
    void LayOut();
    void MarkLayoutDirty();
    void MarkPictureDirty();

    void Affect(Style& style) const override;
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Render::Camera> _worldCamera;
    bool _layoutDirty = true;
    bool _layingOut = false;
};

/// Fades everything at and under its node, or keeps fingers from it.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Repaint(_alpha, Math::Clamp01(alpha)); }
    /// When off, controls still stop a finger but do not answer it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When off, fingers pass through.
    bool TakesPointers() const { return _takesPointers; }
    void SetTakesPointers(bool takes) { _takesPointers = takes; }

    void Affect(Style& style) const override;
    void Fields(FieldVisitor& field) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesPointers = true;
};

/// Cuts off, for eyes and fingers, whatever under its node reaches out of its rectangle. Screen canvases only.
class RectClip final : public Element {
public:
    void Affect(Style& style) const override;
};

/// Narrows the style's clip to the rectangle.
void ClipTo(const RectTransform& frame, Style& style);

} // namespace Furrow::Ui
