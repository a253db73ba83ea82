/*
 * Draws depth as seen through the list's shadow matrix and leaves the result on the shadow texture
 * unit. Still casters go into one map, redrawn or patched when their stamp changes; moving ones
 * are added to a copy in a second map, so the first stays reusable. Update overwrites the shared
 * frame values through SetView, so the scene's own view has to be set after it.
 */
#include "Host/Gl/ShadowMap.h"

#include "Host/Gl/MeshPainter.h"
#include "Host/Gl/SceneShaders.h"

namespace Furrow::Host {
namespace {

constexpr int ShadowMapSide = 2048;
constexpr Vec2Int ShadowMapSize{ShadowMapSide, ShadowMapSide};

constexpr Rect WholeMap{{-1, -1}, {2, 2}};

/// Never the rim, which stays empty: lookups beyond the map are clamped to it, and so find the sun.
void DrawOnlyWithin(const Rect& clip) {
    // Clip -1, 0 and 1 become texels 0, 1024 and 2048, and the clamp makes the outer two 2 and
    // 2046.
    const auto texel = [](Vec2 point) {
        return glm::clamp(Vec2Int((point + 1.0f) * (ShadowMapSide / 2.0f)), 2, ShadowMapSide - 2);
    };
    const Vec2Int low = texel(clip.Min), high = texel(clip.Max());
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Going back to unit 0 keeps later texture binds from replacing the map.
void BindForLookups(GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + ShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

ShadowMap::ShadowMap(SceneShaders& shaders, MeshPainter& painter)
    : _shaders(shaders), _painter(painter), _still(ShadowMapSize, GL_DEPTH_COMPONENT16),
      _all(ShadowMapSize, GL_DEPTH_COMPONENT16) {
    // Icons are drawn with the lit program too, perhaps before the first frame, and it must find a map there.
    BindForLookups(_still.Texture);
}

void ShadowMap::UpdateStill(const Render::DrawList& list) {
    // A patch fits only a map that holds the very state it starts from, so this is tested before
    // the stamp is overwritten.
    const bool patching = _stillStamp == list.StillPatch.FromStamp;
    _stillStamp = list.StillCastersStamp;
    _still.Bind();
    if (patching) DrawOnlyWithin(list.StillPatch.Area);
    glClear(GL_DEPTH_BUFFER_BIT);
    // glClear obeys the scissor. A patch must clear just its own area, but a full redraw clears
    // first, so that the rim is emptied too.
    if (!patching) DrawOnlyWithin(WholeMap);
    _painter.Draw(patching ? list.StillPatch.Casters : list.StillCasters);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::Update(const Render::DrawList& list) {
    _shaders.SetView({.ViewProjection = list.ShadowMatrix}, list.Lighting);
    glUseProgram(_shaders.Depth);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    if (_stillStamp != list.StillCastersStamp) UpdateStill(list);
    if (!list.MovingCasters.empty()) {
        // GL copies depth only between matching formats, so both maps need the same one.
        Blit(_still.Framebuffer, ShadowMapSize, _all.Framebuffer, ShadowMapSize, GL_DEPTH_BUFFER_BIT);
        _all.Bind();
        DrawOnlyWithin(WholeMap);
        _painter.Draw(list.MovingCasters);
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindForLookups(list.MovingCasters.empty() ? _still.Texture : _all.Texture);
}

} // namespace Furrow::Host
