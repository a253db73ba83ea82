#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

/// Fits a node whose parent fills the screen to the part that notches and rounded corners leave free.
class SafeArea final : public Component {
private:
    void Awake() override { Fit(); }
    /// Turning the phone moves the notch.
    void Update() override { Fit(); }
    void Fit();

    Rect _safeArea;
    Vec2Int _screenSize;
};

/// Stretches a rectangle by as much as the screen is wider than the one that it was drawn for.
class AspectRatioScaler final : public Component {
public:
    Vec2 ReferenceResolution{844, 390};

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void Update() override;

    bool _isScaleWidth = false;
    bool _isScaleHeight = false;
    Vec2 _startSize;
};

} // namespace Furrow
