#pragma once

#include <vector>

#include "Engine/Ui/CanvasDrawList.h"
#include "Host/Gl/CanvasSprites.h"
#include "Host/Gl/GlOverlay.h"

namespace Furrow::Host {

/// Draws the canvases of the current run: the whole screen in one call, and one call for each canvas in view in the
/// world. It belongs with one `GlRenderer`.
class CanvasOverlay final : public IGlOverlay {
public:
    CanvasOverlay();

    void Prepare(IIconAtlas& icons) override;
    int DrawInWorld(const Mat4& viewProjection) override;
    int DrawOnScreen(Vec2Int size) override;

private:
    struct Layer {
        explicit Layer(Ui::CanvasSpace space) : List(space) {}

        Ui::CanvasDrawList List;
        GlBuffer Vertices;
        GlVertexArray Array;
    };

    void DescribeVertices(const Layer& layer) const;
    void Refresh(Layer& layer);
    void ReserveQuads(int count);
    void Begin(const Layer& layer, const Mat4& transform) const;

    GlProgram _program;
    GLint _transform;
    GlBuffer _indices;
    int _indexedQuads = 0;
    CanvasSprites _sprites;
    Layer _screen{Ui::CanvasSpace::Screen};
    Layer _world{Ui::CanvasSpace::World};
    std::vector<Ui::CanvasDrawList::Batch> _inView;
};

} // namespace Furrow::Host
