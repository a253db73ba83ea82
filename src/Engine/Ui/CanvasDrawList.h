#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Painter.h"

namespace Furrow::Ui {

/// The quads of all the canvases of one space, from back to front.
class CanvasDrawList {
public:
    /// The run of quads of one canvas in the world, which is for the drawer to sort by depth.
    struct Batch {
        int FirstQuad = 0;
        int QuadCount = 0;
        Vec3 Position;
    };

    explicit CanvasDrawList(CanvasSpace space) : _space(space) {}

    /// Brings the list up to date. Gives false, having done nothing, when the picture is as it was.
    bool Refresh(ISpriteAtlas& sprites);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    CanvasSpace _space;
    std::uint64_t _stamp = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace Furrow::Ui
