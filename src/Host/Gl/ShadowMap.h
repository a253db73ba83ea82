#pragma once

#include <cstdint>
#include <optional>

#include "Host/Gl/RenderTargets.h"

namespace Furrow::Render {
struct DrawList;
}

namespace Furrow::Host {

class MeshPainter;
class SceneShaders;

/// What the sun sees. The casters that stand still are drawn only when they change; each frame, those that move are
/// drawn over a copy of that.
class ShadowMap {
public:
    ShadowMap(SceneShaders& shaders, MeshPainter& painter);

    /// Leaves the map bound to `ShadowTextureUnit`.
    void Update(const Render::DrawList& list);

private:
    void UpdateStill(const Render::DrawList& list);

    SceneShaders& _shaders;
    MeshPainter& _painter;
    TextureTarget _still;
    TextureTarget _all;
    std::optional<std::uint64_t> _stillStamp;
};

} // namespace Furrow::Host
