#include "Core/Tutorials/HintMarker.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {
namespace {

/// Half a bed across: a marker stands over the middle of the bed that it means.
constexpr float BedReach = 0.9f;

} // namespace

void HintMarker::Start() {
    if (!_marksCrop) return;
    // Beds may be moved while the marker is shown, but none is added under it then.
    for (const GardenBedComponent* bed : Runtime::Current().FindComponents<GardenBedComponent>()) {
        _beds.push_back(bed->Entity());
    }
}

void HintMarker::LateUpdate() {
    if (_marksCrop) {
        const bool shows = IsOverACrop();
        for (const auto& child : SceneNode().Children()) {
            if (child->ActiveSelf() != shows) child->SetActive(shows);
        }
    }
    const Render::Camera* camera = Render::Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->SceneNode().Position(), SceneNode().Position());
    SceneNode().SetLocalScale(Vec3(distance * _scalePerMetre));
}

bool HintMarker::IsOverACrop() const {
    const Vec3 at = SceneNode().Position();
    for (const PackedEntity& bed : _beds) {
        const Node* node = bed.IsValid() && bed.Find<GardenBedProductReference>() ? EcsFactory::NodeOf(bed) : nullptr;
        if (!node) continue;
        const Vec3 offset = (node->Position() - at) * Vec3(1, 0, 1);
        if (std::max(std::abs(offset.x), std::abs(offset.z)) < BedReach) return true;
    }
    return false;
}

void HintMarker::Fields(FieldVisitor& field) {
    field("ScalePerMetre", _scalePerMetre);
    field("MarksCrop", _marksCrop);
}

} // namespace Furrow
