/*
 * Draws canvases with OpenGL as two layers of quads, one in the world and one flat on the screen,
 * which share a program and an index buffer. Prepare goes before a frame's draws: it brings the
 * sprites up to date and uploads the vertices of a layer whose list has changed. DrawInWorld and
 * DrawOnScreen then only bind and draw. The kind of each quad travels in its vertices, so boxes,
 * text and pictures can share a draw call and keep their order.
 */
#include "Host/Gl/CanvasOverlay.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Ui/Font.h"

namespace Furrow::Host {
namespace {

// The distances to the four clip sides change evenly across a quad, so they can be interpolated; a
// negative one means outside. Shape and look are flat because they hold for the whole quad.
constexpr std::string_view CanvasVertexShader = R"(
uniform mat4 uTransform;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocalAndUv;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aLook;
layout(location = 5) in vec4 aClip;
out vec4 vColor;
out vec4 vLocalAndUv;
out vec4 vInsideClip;
flat out vec4 vShape;
flat out vec4 vLook;

void main() {
    vColor = aColor;
    vLocalAndUv = aLocalAndUv;
    vInsideClip = vec4(aPosition.xy - aClip.xy, aClip.zw - aPosition.xy);
    vShape = aShape;
    vLook = aLook;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Look.x picks box, glyph, flat sprite or model picture; y softens a box or thickens a glyph, z
// below 1 leaves a sweep, and w greys. A sweep of 0.25 keeps the quarter from local +Y to +X.
// Derivatives are taken before the branches, since inside them they would be undefined. Scaling
// them by 0.7 picks a mip level about half a step sharper. Colours are premultiplied, so the
// tint's alpha scales all four channels, and so does the clip's edge.
constexpr std::string_view CanvasFragmentShader = R"(
uniform sampler2D uGlyphs;
uniform sampler2D uFlats;
uniform sampler2D uModels;
uniform vec2 uGlyphAtlasAndSpread;
in vec4 vColor;
in vec4 vLocalAndUv;
in vec4 vInsideClip;
flat in vec4 vShape;
flat in vec4 vLook;
out vec4 oColor;

float box(vec2 local, float pixel) {
    vec2 beyond = abs(local) - vShape.xy + vShape.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
    if (vShape.w > 0.0) outside = abs(outside + vShape.w * 0.5) - vShape.w * 0.5;
    if (vLook.y > pixel) return 1.0 - smoothstep(-vLook.y, vLook.y, outside);
    return clamp(0.5 - outside / pixel, 0.0, 1.0);
}

float glyph(vec2 uv, float pixel) {
    float field = textureLod(uGlyphs, uv, 0.0).r;
    float inside = (field - 0.5) * 2.0 * uGlyphAtlasAndSpread.y + vLook.y;
    // Far-off text would otherwise show the edge of its quads, where the field runs out.
    return clamp(0.5 + inside / (pixel * uGlyphAtlasAndSpread.x), 0.0, 1.0) * min(field * 12.0, 1.0);
}

float footprint(vec2 alongX, vec2 alongY) {
    return sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY)));
}

void main() {
    vec2 local = vLocalAndUv.xy;
    vec2 uv = vLocalAndUv.zw;
    vec4 dx = dFdx(vLocalAndUv);
    vec4 dy = dFdy(vLocalAndUv);
    vec4 color;
    if (vLook.x < 0.5) {
        color = vec4(box(local, footprint(dx.xy, dy.xy)));
    } else if (vLook.x < 1.5) {
        color = vec4(glyph(uv, footprint(dx.zw, dy.zw)));
    } else if (vLook.x < 2.5) {
        color = textureGrad(uFlats, uv, dx.zw * 0.7, dy.zw * 0.7);
    } else {
        color = textureGrad(uModels, uv, dx.zw * 0.7, dy.zw * 0.7);
    }
    if (vLook.z < 1.0) {
        float left = vLook.z * 6.2831853 - (atan(-local.x, -local.y) + 3.1415927);
        color *= clamp(0.5 + left * length(local) / footprint(dx.xy, dy.xy), 0.0, 1.0);
    }
    color *= vec4(vColor.rgb, 1.0) * vColor.a;
    vec3 grey = vec3(1.04, 1.0, 0.94) * mix(dot(color.rgb, vec3(0.3, 0.59, 0.11)), 0.8 * color.a, 0.2);
    color.rgb = mix(color.rgb, grey, vLook.w);
    vec2 inside = min(vInsideClip.xy, vInsideClip.zw);
    oColor = color * clamp(min(inside.x, inside.y) + 0.5, 0.0, 1.0);
}
)";

constexpr int IndicesPerQuad = 6;

void DrawQuads(int first, int count) {
    // The offset is in bytes: quad 10 starts at 10 * 6 * 4 = 240.
    const std::size_t offset = static_cast<std::size_t>(first) * IndicesPerQuad * sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, count * IndicesPerQuad, GL_UNSIGNED_INT, BufferOffset(offset));
}

} // namespace

CanvasOverlay::CanvasOverlay()
    : _program(LinkProgram(CanvasVertexShader, CanvasFragmentShader)),
      _transform(glGetUniformLocation(_program, "uTransform")) {
    // Uniforms go to the program in use, which keeps them, so the texture units and atlas figures
    // are set only once.
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "uGlyphs"), CanvasSprites::GlyphUnit);
    glUniform1i(glGetUniformLocation(_program, "uFlats"), CanvasSprites::FlatUnit);
    glUniform1i(glGetUniformLocation(_program, "uModels"), CanvasSprites::ModelUnit);
    glUniform2f(glGetUniformLocation(_program, "uGlyphAtlasAndSpread"), Ui::Font::AtlasSize, Ui::Font::Spread);
    DescribeVertices(_screen);
    DescribeVertices(_world);
}

// A vertex array remembers its attributes, the vertex buffer each was set with, and the index
// buffer. Binding `_indices` into both arrays is what lets the layers share it.
void CanvasOverlay::DescribeVertices(const Layer& layer) const {
    glBindVertexArray(layer.Array);
    glBindBuffer(GL_ARRAY_BUFFER, layer.Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Byte colours are normalized, so 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Ui::Vertex),
                              BufferOffset(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Ui::Vertex, Position));
    attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Ui::Vertex, Color));
    attribute(2, 4, GL_FLOAT, offsetof(Ui::Vertex, Local));
    attribute(3, 4, GL_FLOAT, offsetof(Ui::Vertex, Shape));
    attribute(4, 4, GL_FLOAT, offsetof(Ui::Vertex, Look));
    attribute(5, 4, GL_FLOAT, offsetof(Ui::Vertex, Clip));
    glBindVertexArray(0);
}

// Both lists are refreshed between the sprites' BeginFrame and EndFrame, because they are handed
// the sprites while they rebuild.
void CanvasOverlay::Prepare(IIconAtlas& icons) {
    _sprites.BeginFrame(icons);
    Refresh(_world);
    Refresh(_screen);
    _sprites.EndFrame();
}

void CanvasOverlay::Refresh(Layer& layer) {
    if (!layer.List.Refresh(_sprites)) return;
    const std::vector<Ui::Vertex>& vertices = layer.List.Vertices();
    glBindVertexArray(layer.Array);
    glBindBuffer(GL_ARRAY_BUFFER, layer.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Ui::Vertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    // Has to run while the layer's array is bound, since the index buffer is reached through that
    // binding.
    ReserveQuads(layer.List.QuadCount());
    glBindVertexArray(0);
}

// Quads are indexed the same way whatever they show, so the buffer is refilled only when it is too
// short, and then for twice the need: 3000 quads make room for 6000. Refilling the same buffer
// object serves the other layer too.
void CanvasOverlay::ReserveQuads(int count) {
    if (count <= _indexedQuads) return;
    _indexedQuads = std::max(2 * count, 2048);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < static_cast<GLuint>(_indexedQuads); ++quad) {
        // Two triangles over four vertices: quad 1 uses 4, 5, 6 and 4, 6, 7.
        for (const GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void CanvasOverlay::Begin(const Layer& layer, const Mat4& transform) const {
    glUseProgram(_program);
    glUniformMatrix4fv(_transform, 1, GL_FALSE, &transform[0][0]);
    glBindVertexArray(layer.Array);
    _sprites.Bind();
}

int CanvasOverlay::DrawInWorld(const Mat4& viewProjection) {
    // A canvas is taken to reach no further than this from its node, in metres.
    constexpr float Reach = 3;
    const auto depth = [&](const Ui::CanvasDrawList::Batch& batch) {
        // Under a perspective projection, w is the distance in front of the camera, negative
        // behind it.
        return (viewProjection * Vec4(batch.Position, 1)).w;
    };
    _inView.clear();
    for (const auto& batch : _world.List.Batches()) {
        // A node slightly behind the camera can still have part of its canvas in view: at a depth
        // of -2 it stays, at -4 it goes.
        if (batch.QuadCount > 0 && depth(batch) > -Reach) _inView.push_back(batch);
    }
    if (_inView.empty()) return 0;
    // Farthest first, so that nearer canvases blend over those behind them. The copies in
    // `_inView` are sorted, which leaves the list's own order alone.
    std::sort(_inView.begin(), _inView.end(), [&](const auto& a, const auto& b) { return depth(a) > depth(b); });
    Begin(_world, viewProjection);
    for (const auto& batch : _inView) DrawQuads(batch.FirstQuad, batch.QuadCount);
    return static_cast<int>(_inView.size());
}

int CanvasOverlay::DrawOnScreen(Vec2Int size) {
    if (_screen.List.QuadCount() == 0) return 0;
    // Maps pixels from the bottom left to the clip range of -1 to 1 and flattens Z: on a screen
    // 800 wide, x = 400 lands at 0.
    Begin(_screen, Math::Compose({-1, -1, 0}, Quat(), Vec3(2.0f / Vec2(size), 0)));
    // One call covers the layer, so quads later in the list are drawn over earlier ones.
    DrawQuads(0, _screen.List.QuadCount());
    return 1;
}

} // namespace Furrow::Host
