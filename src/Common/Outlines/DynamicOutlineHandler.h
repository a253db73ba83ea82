#pragma once

#include "Engine/Render/Outline.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

/// Keeps the outline on its node round the children that come and go.
class DynamicOutlineHandler final : public Component {
private:
    void Awake() override { _outline = SceneNode().GetComponent<Render::Outline>(); }

    void Update() override {
        const int count = SceneNode().ChildCount();
        if (_outline && std::exchange(_lastChildCount, count) != count) _outline->Rebind();
    }

    Ref<Render::Outline> _outline;
    int _lastChildCount = 0;
};

} // namespace Furrow
