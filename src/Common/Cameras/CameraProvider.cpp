/*
 * Reads the scene's main camera from the shared data on every call and keeps no reference to it.
 */
#include "Common/Cameras/CameraProvider.h"

#include "Common/Ecs/SceneData.h"
#include "Common/Ecs/SharedData.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

Render::Camera& CameraProvider::MainCamera() const { return *_shared.SharedData().SceneData->MainCamera(); }

} // namespace Furrow
