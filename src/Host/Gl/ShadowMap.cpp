#include "Host/Gl/ShadowMap.h"

#include "Host/Gl/MeshPainter.h"
#include "Host/Gl/SceneShaders.h"

namespace Furrow::Host {
namespace {

constexpr int ShadowMapSide = 2048;
constexpr Vec2Int ShadowMapSize{ShadowMapSide, ShadowMapSide};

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

void ShadowMap::Update(const Render::DrawList& list) {
    const auto drawCasters = [&](const std::vector<Render::Batch>& casters) {
        // The rim stays empty: lookups beyond the map are clamped to it, and so find the sun.
        glEnable(GL_SCISSOR_TEST);
        glScissor(2, 2, ShadowMapSide - 4, ShadowMapSide - 4);
        _painter.Draw(casters);
        glDisable(GL_SCISSOR_TEST);
    };
    _shaders.SetView({.ViewProjection = list.ShadowMatrix}, list.Lighting);
    glUseProgram(_shaders.Depth);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    if (_stillStamp != list.StillCastersStamp) {
        _stillStamp = list.StillCastersStamp;
        _still.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(list.StillCasters);
    }
    if (!list.MovingCasters.empty()) {
        Blit(_still.Framebuffer, ShadowMapSize, _all.Framebuffer, ShadowMapSize, GL_DEPTH_BUFFER_BIT);
        _all.Bind();
        drawCasters(list.MovingCasters);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindForLookups(list.MovingCasters.empty() ? _still.Texture : _all.Texture);
}

} // namespace Furrow::Host
