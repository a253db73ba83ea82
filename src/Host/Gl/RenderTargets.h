#pragma once

#include "Engine/Base/Math.h"
#include "Host/Gl/GlObjects.h"

namespace Furrow::Host {

/// A texture that can be drawn into: filtered, and clamped at its edges. Making one leaves both bound.
struct TextureTarget {
    TextureTarget(Vec2Int size, GLenum format, int levels = 1);

    /// Also sets the viewport.
    void Bind() const;

    Vec2Int Size;
    GlTexture Texture;
    GlFramebuffer Framebuffer;
};

/// Multisampled colour, depth and stencil, with the texture that the colour resolves into.
class SmoothTarget {
public:
    explicit SmoothTarget(Vec2Int size);

    Vec2Int Size() const { return _resolved.Size; }
    /// Also sets the viewport.
    void BindAndClear(const Color& color) const;
    /// What was drawn is gone from the samples afterwards.
    const TextureTarget& Resolve() const;

private:
    TextureTarget _resolved;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
};

void Blit(GLuint from, Vec2Int fromSize, GLuint to, Vec2Int toSize, GLbitfield buffers);

} // namespace Furrow::Host
