/*
 * Creates and deletes GL objects for the `GlObject` owners, and builds shader programs, turning a
 * failed compile or link into a `GlError` that carries the driver's log.
 */
#include "Host/Gl/GlObjects.h"

#include <array>
#include <string>

namespace Furrow::Host {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    // GLSL ES accepts `#version` only at the very start, so sources must not bring their own.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zero-filled, so the log reads as an empty string if nothing is written; a message too long
    // for it is cut short.
    std::array<char, 2048> log{};
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    }
    // A shader that is attached is only marked here and lives as long as the program needs it. One
    // that failed goes at once, before the throw below could leak it.
    glDeleteShader(shader);
    if (!compiled) throw GlError(std::string("A shader does not compile: ") + log.data());
}

} // namespace

GLuint CreateGlObject(GlKind kind) {
    GLuint name = 0;
    switch (kind) {
    case GlKind::Buffer: glGenBuffers(1, &name); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &name); break;
    case GlKind::Texture: glGenTextures(1, &name); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case GlKind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void DeleteGlObject(GlKind kind, GLuint name) {
    switch (kind) {
    case GlKind::Buffer: glDeleteBuffers(1, &name); break;
    case GlKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case GlKind::Texture: glDeleteTextures(1, &name); break;
    case GlKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GlKind::Program: glDeleteProgram(name); break;
    }
}

GlProgram LinkProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    // The owner is local, so a throw from either stage or from the link deletes the program.
    GlProgram program;
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw GlError(std::string("A shader does not link: ") + log.data());
}

} // namespace Furrow::Host
