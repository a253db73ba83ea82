#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Render {
class MeshRenderer;
}

/// The light on a free cell under or near a hologram.
class GridCellHighlight final : public Component {
public:
    void SetAlpha(float alpha);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Render::MeshRenderer> _renderer;
};

} // namespace Furrow
