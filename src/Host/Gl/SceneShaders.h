#pragma once

#include "Engine/Base/Math.h"
#include "Host/Gl/GlObjects.h"

namespace Furrow::Render {
struct Lighting;
}

namespace Furrow::Host {

inline constexpr int ShadowTextureUnit = 7;

/// The programs that draw the 3D scene, and the values that they share for the length of a pass.
class SceneShaders {
public:
    struct View {
        Mat4 ViewProjection{1};
        /// From the world to the shadow map's clip space.
        Mat4 Shadow{1};
        Vec3 Eye;
        float Time = 0;
    };

    SceneShaders();

    void SetView(const View& view, const Render::Lighting& lighting);

    const GlProgram Lit;
    /// The same, with the shadows looked up at the vertices, so that a pixel costs next to nothing.
    const GlProgram CoarseLit;
    /// Takes `uOffset`, the texture offset.
    const GlProgram Water;
    const GlProgram Depth;
    /// One colour, `uColor`, moved on the screen by `uSpread` in one of eight directions, by instance.
    const GlProgram Silhouette;
    /// Needs three vertices and no attributes.
    const GlProgram Sky;
    const GlProgram Lines;

private:
    GlBuffer _frame;
};

/// A vertex shader for three vertices and no attributes, which covers the viewport; `vUv` runs from 0 to 1.
extern const char* const CoverViewportShader;

} // namespace Furrow::Host
