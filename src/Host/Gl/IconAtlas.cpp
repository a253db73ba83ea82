/*
 * Renders a model's picture the first time it is asked for and keeps its place by mesh id. The
 * model is drawn alone into a small multisampled studio, which is resolved and copied with a rim
 * into the next free cell of the atlas. `Finish` has to run after a round of `Find` calls, since
 * the copy fills only the largest mipmap level.
 */
#include "Host/Gl/IconAtlas.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Render/DrawListBuilder.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"
#include "Host/Gl/GlState.h"
#include "Host/Gl/MeshPainter.h"
#include "Host/Gl/SceneShaders.h"

namespace Furrow::Host {
namespace {

constexpr int AtlasSide = 2048;
constexpr int IconSide = 192;
// 2048 / 192 leaves 10 whole cells in a row, so the atlas holds 100 icons.
constexpr int IconsInRow = AtlasSide / IconSide;
/// The share of its square that a model fills, which leaves room for the rim and keeps mipmaps from bleeding.
constexpr float IconFill = 0.88f;

// Samples the icon's alpha in 24 directions, 15 degrees apart, with every third at half the
// distance. The sum saturates quickly: two opaque samples give 2 * 0.7, which is cut to 1. The rim
// is added only where the icon itself is not opaque.
constexpr const char* RimShader = R"(
uniform sampler2D uIcon;
in vec2 vUv;
out vec4 oColor;
void main() {
    float cover = 0.0;
    for (int index = 0; index < 24; ++index) {
        float angle = float(index) * 0.261799;
        cover += texture(uIcon, vUv + vec2(cos(angle), sin(angle)) * (index % 3 == 0 ? 0.011 : 0.022)).a;
    }
    vec4 icon = texture(uIcon, vUv);
    oColor = icon + vec4(0.29, 0.196, 0.133, 1.0) * min(cover * 0.7, 1.0) * (1.0 - icon.a);
})";

/// Brighter than daylight and from the upper left, however the scene is lit.
Render::Lighting StudioLighting() {
    Render::Lighting lighting;
    lighting.ToSun = glm::normalize(Vec3(-0.45f, 0.65f, -0.6f));
    lighting.Sun = {0.46f, 0.42f, 0.33f};
    lighting.SkyLight = {0.76f, 0.77f, 0.81f};
    lighting.GroundLight = {0.7f, 0.66f, 0.64f};
    lighting.HazeStart = 1e4f;
    lighting.HazeHalf = 1e5f;
    return lighting;
}

Mat4 FittedProjection(const Render::Mesh& mesh, Quat turn, float zoom) {
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    const Vec3 first = mesh.Vertices.empty() ? Vec3(0) : turn * mesh.Vertices.front().Position;
    Bounds seen{first, first};
    for (const Render::Vertex& vertex : mesh.Vertices) seen.Encapsulate(turn * vertex.Position);
    const Vec3 at = seen.Center();
    // The longer side decides. At zoom 1, a model 2 wide and 1 tall gets a half-width of 2 / 2 /
    // 0.88 = 1.136, so it fills 88% of the square. The small minimum prevents a division by zero
    // for an empty mesh.
    const float half = std::max({seen.Size().x, seen.Size().y, 1e-4f}) / 2 / IconFill / zoom;
    // A unit of slack at both ends keeps the depth range from being empty when the mesh is flat.
    return glm::orthoLH_NO(at.x - half, at.x + half, at.y - half, at.y + half, seen.Min.z - 1, seen.Max.z + 1);
}

} // namespace

IconAtlas::IconAtlas(SceneShaders& shaders, MeshPainter& painter)
    : _shaders(shaders), _painter(painter), _studio(Vec2Int(IconSide)), _atlas(Vec2Int(AtlasSide), GL_RGBA8, 4),
      _rim(LinkProgram(CoverViewportShader, RimShader)) {
    // The atlas is the last target to be built and its constructor leaves it bound, so this clears
    // the atlas.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Rect IconAtlas::Find(const Render::Model& model) {
    if (const auto known = _cells.find(model.Mesh().Id); known != _cells.end()) return known->second;
    // A full atlas starts over; what is still on the screen is wrong until the canvases next change.
    if (_cells.size() == IconsInRow * IconsInRow) _cells.clear();
    // The next cell follows from the number of known icons: index 23 is column 3 of row 2, with
    // its corner at (576, 384).
    const int index = static_cast<int>(_cells.size());
    const Vec2Int corner = Vec2Int(index % IconsInRow, index / IconsInRow) * IconSide;
    DrawInStudio(model);
    CopyToCell(corner);
    _mipmapsStale = true;
    return _cells[model.Mesh().Id] = {Vec2(corner) / float{AtlasSide}, Vec2(IconSide) / float{AtlasSide}};
}

void IconAtlas::DrawInStudio(const Render::Model& model) {
    // The conjugate turns the model the opposite way to a camera at these angles, so the
    // projection needs no view matrix.
    const Quat turn = glm::conjugate(Math::FromEuler({20, -25, 0})) * model.IconTurn();
    Render::Instance instance = Render::InstanceAt(glm::mat4_cast(turn));
    instance.Color = model.Material().Color;
    instance.Glow = model.Material().Shading == Render::Shading::Unlit ? 1 : 0;
    // Every point lands in front of the shadow map, where nothing can shade it.
    Mat4 unshaded(0);
    unshaded[3] = {0, 0, -1, 1};

    // `Prepare` may call in with any state set, and the clear below needs depth writes on.
    UseSolidState();
    _studio.BindAndClear({0, 0, 0, 0});
    _shaders.SetView({FittedProjection(model.Mesh(), turn, model.IconZoom()), unshaded}, StudioLighting());
    glUseProgram(_shaders.Lit);
    _painter.SetInstances({&instance, 1});
    _painter.Draw(Render::Batch{.Mesh = &model.Mesh(), .Count = 1});
}

void IconAtlas::CopyToCell(Vec2Int corner) {
    glBindTexture(GL_TEXTURE_2D, _studio.Resolve().Texture);
    UseOverlayState(false);
    // The copy must replace what the cell held, as cells are used again after the atlas starts
    // over.
    glDisable(GL_BLEND);
    // Resolving bound other framebuffers, so the atlas is bound only now. `Bind` sets a viewport
    // of the whole atlas, which the next line narrows to the cell.
    _atlas.Bind();
    glViewport(corner.x, corner.y, IconSide, IconSide);
    glUseProgram(_rim);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void IconAtlas::Finish() {
    // However many icons were added, the mipmaps are rebuilt once.
    if (!std::exchange(_mipmapsStale, false)) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas.Texture);
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Furrow::Host
