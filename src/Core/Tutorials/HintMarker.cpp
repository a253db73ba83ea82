#include "Core/Tutorials/HintMarker.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

void HintMarker::LateUpdate() {
    const Render::Camera* camera = Render::Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->SceneNode().Position(), SceneNode().Position());
    SceneNode().SetLocalScale(Vec3(distance * _scalePerMetre));
}

void HintMarker::Fields(FieldVisitor& field) { field("ScalePerMetre", _scalePerMetre); }

} // namespace Furrow
