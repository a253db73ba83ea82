#pragma once

#include "Engine/Render/DrawList.h"
#include "Host/Gl/CanvasOverlay.h"
#include "Host/Gl/GlRenderer.h"

namespace Furrow {
struct Screen;
} // namespace Furrow

namespace Furrow::Host {

/// Draws the current run, world and canvases, with the current GL context, which must outlive it.
class Presenter {
public:
    void Draw(const Screen& screen);
    /// Draws the same into a picture.
    Picture Capture(const Screen& screen);
    /// Of the last frame.
    DrawStatistics Statistics() const { return _renderer.Statistics(); }

private:
    GlRenderer _renderer;
    CanvasOverlay _canvases;
    Render::DrawList _list;
};

} // namespace Furrow::Host
