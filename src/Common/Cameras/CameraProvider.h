#pragma once

namespace Furrow::Render {
class Camera;
}

namespace Furrow {

class SharedDataProvider;

/// The camera that the player sees the scene through.
class CameraProvider {
public:
    explicit CameraProvider(SharedDataProvider& shared) : _shared(shared) {}

    Render::Camera& MainCamera() const;

private:
    SharedDataProvider& _shared;
};

} // namespace Furrow
