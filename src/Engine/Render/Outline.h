#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Render/Drawable.h"

namespace Furrow::Render {

class MeshRenderer;

/// While it is enabled, draws a line round the meshes at and under its node.
class Outline final : public Drawable {
public:
    const Color& OutlineColor() const { return _color; }
    /// Shows in the next picture.
    void SetOutlineColor(const Color& color) { _color = color; }
    /// Collects the renderers again, inactive ones too. Being enabled does the same.
    void Rebind() { _bound = false; }

    void Submit(DrawListBuilder& builder) override;
    void Fields(FieldVisitor& field) override;

    /// A mark for the game's own use; drawing does not read it.
    bool CanShowFlag = false;

private:
    void OnEnable() override;

    Color _color;
    /// In pixels of a picture whose short side is 720.
    float _width = 4;
    std::vector<Ref<MeshRenderer>> _renderers;
    bool _bound = false;
};

} // namespace Furrow::Render
