/*
 * Draws a frame in a fixed order of passes. The overlay first prepares its icons and textures,
 * then the scene is drawn into a multisampled target, resolved and stretched onto the output, and
 * the overlay's screen part goes on top at full size. The passes share one `MeshPainter`, which
 * holds the current instances and counts the draw calls. Each pass sets the GL state it needs,
 * because the one before may have left another.
 */
#include "Host/Gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "Host/Gl/GlState.h"
#include "Host/Gl/IconAtlas.h"
#include "Host/Gl/MeshPainter.h"
#include "Host/Gl/SceneShaders.h"
#include "Host/Gl/ShadowMap.h"

namespace Furrow::Host {
namespace {

/// The front of the depth range is kept for what the player holds, so nothing in the world can cover that.
constexpr float HeldDepthShare = 0.1f;
constexpr int OutlineDirections = 8;

// Batches are not split, so this is a lower bound: with batches of 5,000 triangles the flush comes
// after the third, at 15,000.
constexpr int TrianglesBetweenFlushes = 12'000;

// `glGetString` may return null, which counts as no software rasteriser.
bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void WriteColor(bool write) { glColorMask(write, write, write, write); }

} // namespace

// Defined here so that the header needs no GL types. Members are built in the order they are
// declared, and the shadow map and the icon atlas take references to the shaders and the painter,
// so those two must stay above them.
class GlRenderer::Passes {
public:
    void Draw(const Render::DrawList& list, GLuint target, Vec2Int size, Vec2Int sceneSize, IGlOverlay* overlay);
    DrawStatistics Statistics() const { return _painter.Statistics; }

private:
    void DrawScene(const Render::DrawList& list, IGlOverlay* overlay);
    void DrawLit(const Render::Batch& batch);
    void DrawSolids(const std::vector<Render::Batch>& batches);
    void DrawSky();
    void DrawSeeThrough(const std::vector<Render::Batch>& batches);
    void DrawOutlines(const std::vector<Render::OutlineBatch>& outlines);
    void DrawLines(const std::vector<Render::LineVertex>& vertices);

    const bool _inSoftware = IsSoftwareRasteriser();
    SceneShaders _shaders;
    MeshPainter _painter;
    ShadowMap _shadows{_shaders, _painter};
    IconAtlas _icons{_shaders, _painter};
    // Made by the first frame and again when the scene's size changes.
    std::optional<SmoothTarget> _scene;
    GlVertexArray _lineLayout;
    GlBuffer _lines;
    GLint _waterOffset = glGetUniformLocation(_shaders.Water, "uOffset");
    GLint _outlineColor = glGetUniformLocation(_shaders.Silhouette, "uColor");
    GLint _outlineSpread = glGetUniformLocation(_shaders.Silhouette, "uSpread");
};

void GlRenderer::Passes::Draw(const Render::DrawList& list, GLuint target, Vec2Int size, Vec2Int sceneSize,
                              IGlOverlay* overlay) {
    // An empty surface ends the frame before anything changes, so the statistics stay those of the
    // frame before.
    if (size.x <= 0 || size.y <= 0) return;
    // The scene is at least one pixel and at most the output's size, so the blit below never
    // shrinks it: 1000 by 900 for an output of 800 by 600 becomes 800 by 600.
    sceneSize = glm::clamp(sceneSize, Vec2Int(1), size);
    // The last frame ended with the narrow range of the held items, and icons need the full one.
    glDepthRangef(0, 1);
    if (overlay) overlay->Prepare(_icons);
    _icons.Finish();
    // Icons go through the same painter, so resetting after `Prepare` keeps them out of the
    // frame's count.
    _painter.Statistics = {};

    UseSolidState();
    if (!_scene || _scene->Size() != sceneSize) _scene.emplace(sceneSize);
    // Drawing an icon replaces the painter's instances, so the list's own must be set after
    // `Prepare` and before the first pass that uses them.
    _painter.SetInstances(list.Instances);
    _shadows.Update(list);
    _scene->BindAndClear(list.Lighting.Sky);
    // Without a camera the frame is the plain sky colour with the screen overlay on it.
    if (list.HasCamera) DrawScene(list, overlay);

    // Turns the scissor test off, which a blit would obey, and gives `DrawOnScreen` the blending
    // and the missing depth test that it counts on.
    UseOverlayState(false);
    Blit(_scene->Resolve().Framebuffer, sceneSize, target, size, GL_COLOR_BUFFER_BIT);
    // The blit left different framebuffers bound for reading and for drawing. This binds the
    // target for both, which `Capture` relies on.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    if (overlay) _painter.Statistics.DrawCalls += overlay->DrawOnScreen(size);
}

void GlRenderer::Passes::DrawScene(const Render::DrawList& list, IGlOverlay* overlay) {
    const Mat4 viewProjection = list.Projection * list.View;
    _shaders.SetView({viewProjection, list.ShadowMatrix, list.Eye, list.Time}, list.Lighting);
    // The world gets depths from 0.1 to 1 and the held batches, drawn last, get 0 to 0.1. They
    // still hide each other correctly by depth.
    glDepthRangef(HeldDepthShare, 1);
    DrawSolids(list.Opaque);
    DrawSky();
    DrawOutlines(list.Outlines);
    DrawSeeThrough(list.Transparent);
    UseOverlayState(true);
    if (overlay) _painter.Statistics.DrawCalls += overlay->DrawInWorld(viewProjection);
    DrawLines(list.Lines);

    UseSolidState();
    glDepthRangef(0, HeldDepthShare);
    for (const Render::Batch& batch : list.Held) DrawLit(batch);
}

void GlRenderer::Passes::DrawLit(const Render::Batch& batch) {
    glUseProgram(batch.Water ? _shaders.Water : batch.CoarseShadows ? _shaders.CoarseLit : _shaders.Lit);
    // A uniform goes to the program in use, so this has to follow `glUseProgram`.
    if (batch.Water) glUniform2f(_waterOffset, batch.TextureOffset.x, batch.TextureOffset.y);
    _painter.Draw(batch);
}

void GlRenderer::Passes::DrawSolids(const std::vector<Render::Batch>& batches) {
    // Starts from the present count, as triangles drawn earlier in the frame are already in it.
    int flushedAt = _painter.Statistics.Triangles;
    for (const Render::Batch& batch : batches) {
        DrawLit(batch);
        // Mesa's software rasteriser sets triangles up on this thread, and its other threads idle until a flush.
        // On a tiled GPU the same flush would write the whole target out and read it back.
        if (!_inSoftware || _painter.Statistics.Triangles - flushedAt < TrianglesBetweenFlushes) continue;
        flushedAt = _painter.Statistics.Triangles;
        glFlush();
    }
}

void GlRenderer::Passes::DrawSky() {
    UseOverlayState(true);
    // The sky replaces the clear colour and must be there before the see-through batches blend
    // with it.
    glDisable(GL_BLEND);
    glUseProgram(_shaders.Sky);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_painter.Statistics.DrawCalls;
}

void GlRenderer::Passes::DrawSeeThrough(const std::vector<Render::Batch>& batches) {
    UseOverlayState(true);
    glEnable(GL_CULL_FACE);
    for (const Render::Batch& batch : batches) {
        // A ghost first writes its depth alone. The colour pass then passes the `GL_LEQUAL` test
        // only on the nearest surface, so the ghost's own far parts do not show through it.
        if (batch.Ghost) {
            WriteColor(false);
            glDepthMask(GL_TRUE);
            DrawLit(batch);
            glDepthMask(GL_FALSE);
            WriteColor(true);
        }
        DrawLit(batch);
    }
}

// The meshes are marked in the stencil and then drawn round that mark, shifted each way. A swollen copy would be
// cheaper, but it tears open at the corners of a faceted mesh and misses leaves, which have no thickness.
void GlRenderer::Passes::DrawOutlines(const std::vector<Render::OutlineBatch>& outlines) {
    if (outlines.empty()) return;
    UseOverlayState(true);
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // One setting serves both steps. Drawing where the stencil is not yet 1 sets it to 1, so the
    // first step marks the visible part of the meshes and the second leaves that part alone.
    // Outline pixels are marked as well, so overlapping copies blend only once and the first
    // outline to reach a pixel keeps it.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glUseProgram(_shaders.Silhouette);
    glUniform2f(_outlineSpread, 0, 0);
    WriteColor(false);
    for (const Render::OutlineBatch& outline : outlines) _painter.Draw(outline.Batch);
    WriteColor(true);

    const Vec2 size(_scene->Size());
    // Clip space is 2 units across, so 2 / size is one pixel. The rest scales it with the shorter
    // side: a width of 1 is one pixel at 720 and two at 1440, the same share of the picture.
    const Vec2 unit = 2.0f / size * std::min(size.x, size.y) / 720.0f;
    for (const Render::OutlineBatch& outline : outlines) {
        const Color& color = outline.Color;
        // The blend function expects premultiplied colour, so alpha is multiplied in here.
        glUniform4f(_outlineColor, color.R * color.A, color.G * color.A, color.B * color.A, color.A);
        glUniform2f(_outlineSpread, unit.x * outline.Width, unit.y * outline.Width);
        _painter.Draw(outline.Batch, OutlineDirections);
    }
}

void GlRenderer::Passes::DrawLines(const std::vector<Render::LineVertex>& vertices) {
    using Render::LineVertex;
    if (vertices.empty()) return;
    // Without a depth test the lines show through the world, but the held batches come later and
    // cover them.
    UseOverlayState(false);
    glUseProgram(_shaders.Lines);
    glBindVertexArray(_lineLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _lines);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), BufferOffset(offsetof(LineVertex, Position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex), BufferOffset(offsetof(LineVertex, Color)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    ++_painter.Statistics.DrawCalls;
}

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {}

// `Passes` is complete only in this file, and deleting it needs the complete type.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const Render::DrawList& list, Vec2Int size, Vec2Int sceneSize, IGlOverlay* overlay) {
    _passes->Draw(list, 0, size, sceneSize, overlay);
}

Picture GlRenderer::Capture(const Render::DrawList& list, Vec2Int size, Vec2Int sceneSize, IGlOverlay* overlay) {
    const TextureTarget target(size, GL_RGBA8);
    _passes->Draw(list, target.Framebuffer, size, sceneSize, overlay);
    // Reads whatever framebuffer is bound, so this depends on the frame ending with the target
    // bound.
    return Picture::Read(size);
}

DrawStatistics GlRenderer::Statistics() const { return _passes->Statistics(); }

} // namespace Furrow::Host
