#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Render {
class MeshRenderer;
}

/// Faces the way the main camera does, so that a canvas on its node reads straight.
class Billboard final : public Component {
private:
    void Start() override;
    void LateUpdate() override;
};

/// Keeps its node level, and leaves its heading alone.
class MaintainHorizon final : public Component {
private:
    void LateUpdate() override;
};

/// Slides the main texture of the renderer on its node, as game time passes.
class TextureScroll final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void Update() override;

    float _scrollSpeedX = 0.5f;
    float _scrollSpeedY = 0.5f;
    Ref<Render::MeshRenderer> _renderer;
};

} // namespace Furrow
