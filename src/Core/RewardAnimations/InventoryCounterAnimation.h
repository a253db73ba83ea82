#pragma once

#include <functional>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

/// Slides the counter on its node in from beyond its parent's edge for as long as that counter is animating.
class InventoryCounterAnimation final : public Component {
public:
    bool Animating() const { return _animating; }
    void SlideIn();
    void SlideOut(std::function<void()> onComplete = {});

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void Update() override;
    void Slide(Vec2 from, Vec2 to);

    Vec2 _moveVector;
    float _duration = 0.25f;
    Animation::Tween _tween;
    bool _animating = false;
};

} // namespace Furrow
