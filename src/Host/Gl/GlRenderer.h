#pragma once

#include <memory>

#include "Engine/Base/Math.h"
#include "Host/Gl/Picture.h"

namespace Furrow::Render {
struct DrawList;
}

namespace Furrow::Host {

class IGlOverlay;

struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws frames with the current OpenGL ES 3.0 context, whose own framebuffer needs no depth, stencil or samples.
/// It holds nothing but GL objects, so it serves any number of runs; after a lost context, make a new one.
class GlRenderer {
public:
    /// Throws `GlError` when the context cannot do what is needed.
    GlRenderer();
    ~GlRenderer();

    /// Draws into the context's own framebuffer, of that size. The 3D scene is drawn at `sceneSize` and stretched.
    void Draw(const Render::DrawList& list, Vec2Int size, Vec2Int sceneSize, IGlOverlay* overlay = nullptr);
    /// Draws the same into a picture, whatever the size of the context's own framebuffer.
    Picture Capture(const Render::DrawList& list, Vec2Int size, Vec2Int sceneSize, IGlOverlay* overlay = nullptr);

    /// Of the last frame.
    DrawStatistics Statistics() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace Furrow::Host
