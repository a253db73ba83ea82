#pragma once

#include <cstddef>

#include "Engine/Scene/Component.h"

namespace Furrow::Render {

class DrawListBuilder;

/// A component that adds to the 3D picture while it is enabled. It costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    virtual void Submit(DrawListBuilder& builder) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    std::size_t _slot = 0;
};

} // namespace Furrow::Render
