#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

/// Owners of GL objects. All of them need the context they were made in to be current, or lost.
namespace Furrow::Host {

struct GlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, GLuint name);

template <GlKind Kind>
class GlObject {
public:
    GlObject() : _name(CreateGlObject(Kind)) {}
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if (_name) DeleteGlObject(Kind, _name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;
using GlProgram = GlObject<GlKind::Program>;

/// GL takes an offset into the bound buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Both sources get the version line and high float precision put before them. Throws `GlError` with the compiler's
/// log.
GlProgram LinkProgram(std::string_view vertexSource, std::string_view fragmentSource);

} // namespace Furrow::Host
