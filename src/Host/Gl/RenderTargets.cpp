/*
 * Builds the offscreen targets. A `TextureTarget` is drawn to directly and then sampled, while a
 * `SmoothTarget` collects samples in renderbuffers and passes them to its own texture in
 * `Resolve`. Constructors and `Bind` change the bound framebuffer, so callers must bind the one
 * they want afterwards.
 */
#include "Host/Gl/RenderTargets.h"

#include <algorithm>

namespace Furrow::Host {
namespace {

void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2Int size) {
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Four samples, or fewer where the driver offers less. Colour and depth use the same rule, as
    // a framebuffer is complete only if their counts match.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, 4), format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

TextureTarget::TextureTarget(Vec2Int size, GLenum format, int levels) : Size(size) {
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool depth = format == GL_DEPTH_COMPONENT16;
    // Makes a lookup compare a reference with the stored depth and return the result, not the
    // depth.
    if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    // Only level 0 is drawn to; the smaller levels have to be generated afterwards.
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture,
                           0);
}

void TextureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
}

SmoothTarget::SmoothTarget(Vec2Int size) : _resolved(size, GL_RGBA8) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachSamples(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSamples(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
}

void SmoothTarget::BindAndClear(const Color& color) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size().x, Size().y);
    glClearColor(color.R, color.G, color.B, color.A);
    // Clearing obeys the write masks and the scissor test, so depth writes must be on when this is
    // called.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

const TextureTarget& SmoothTarget::Resolve() const {
    // Resolving samples requires equal sizes on both sides, which is why any stretching is left to
    // a second blit.
    Blit(_framebuffer, Size(), _resolved.Framebuffer, Size(), GL_COLOR_BUFFER_BIT);
    // Spares a tiled GPU from writing the samples out to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    // Comes after the copy, while `Blit` still has this framebuffer bound for reading. The samples
    // are undefined from here until the next clear.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
    return _resolved;
}

void Blit(GLuint from, Vec2Int fromSize, GLuint to, Vec2Int toSize, GLbitfield buffers) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal sizes copy texel for texel. GL allows linear filtering for colour only, so depth or
    // stencil can be copied only between equal sizes.
    const GLenum filter = fromSize == toSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, buffers, filter);
}

} // namespace Furrow::Host
