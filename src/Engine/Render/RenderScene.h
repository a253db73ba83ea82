#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Runtime.h"

namespace Furrow::Render {

class Camera;
class Drawable;
class DrawListBuilder;
class Environment;
class HeldLayer;
class VirtualCamera;

/// The enabled rendering components of a run. They sign themselves in and out.
class RenderScene final : public RuntimeModule {
public:
    RenderScene();
    ~RenderScene() override;
    static RenderScene& Current();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    const std::vector<Drawable*>& Drawables() const { return _drawables; }
    DrawListBuilder& Builder() { return *_builder; }

    // Of each of these three the last one counts.
    std::vector<Camera*> Cameras;
    std::vector<VirtualCamera*> VirtualCameras;
    std::vector<Environment*> Environments;
    std::vector<HeldLayer*> HeldLayers;

private:
    void MoveMainCamera(float seconds);

    std::vector<Drawable*> _drawables;
    std::unique_ptr<DrawListBuilder> _builder;
    Subscriptions _subscriptions;
};

} // namespace Furrow::Render
