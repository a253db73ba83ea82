#pragma once

#include <cstdint>
#include <unordered_map>

#include "Host/Gl/GlOverlay.h"
#include "Host/Gl/RenderTargets.h"

namespace Furrow::Host {

class MeshPainter;
class SceneShaders;

/// Draws each model once, fitted into a square with a dark rim that lets it read on any background.
class IconAtlas final : public IIconAtlas {
public:
    IconAtlas(SceneShaders& shaders, MeshPainter& painter);

    unsigned Texture() const override { return _atlas.Texture; }
    Rect Find(const Render::Model& model) override;
    /// Makes the icons that were drawn since the last call ready for use.
    void Finish();

private:
    void DrawInStudio(const Render::Model& model);
    void CopyToCell(Vec2Int corner);

    SceneShaders& _shaders;
    MeshPainter& _painter;
    SmoothTarget _studio;
    TextureTarget _atlas;
    GlProgram _rim;
    std::unordered_map<std::uint32_t, Rect> _cells;
    bool _mipmapsStale = false;
};

} // namespace Furrow::Host
