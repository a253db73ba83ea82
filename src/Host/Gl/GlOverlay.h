#pragma once

#include "Engine/Base/Math.h"

namespace Furrow::Render {
class Model;
}

namespace Furrow::Host {

/// Pictures of models, all in one texture: premultiplied RGBA with mipmaps, v = 0 at the bottom.
class IIconAtlas {
public:
    virtual unsigned Texture() const = 0;
    /// The model's square of the texture, in texture coordinates. The first call for a model draws it, so make that
    /// call from `IGlOverlay::Prepare`.
    virtual Rect Find(const Render::Model& model) = 0;

protected:
    ~IIconAtlas() = default;
};

/// The 2D part of a frame. Each drawing call finds its target and viewport set, premultiplied blending on, face
/// culling and depth writes off, and texture unit 0 active. It may leave any state behind except the bound framebuffer,
/// and returns how many draw calls it made. Texture unit 7 is the renderer's.
class IGlOverlay {
public:
    /// Before anything is drawn: the time to ask for icons and to upload textures.
    virtual void Prepare(IIconAtlas& icons) = 0;
    /// After the 3D scene and before the held tool, with the depth test on.
    virtual int DrawInWorld(const Mat4& viewProjection) = 0;
    /// Last, at the surface's full size in pixels, with the depth test off.
    virtual int DrawOnScreen(Vec2Int size) = 0;

protected:
    ~IGlOverlay() = default;
};

} // namespace Furrow::Host
