#include "Core/Characters/SpawnCharacterSystem.h"

#include "Common/Maps/MapInfoProvider.h"
#include "Core/Characters/CharacterConfig.h"
#include "Core/Characters/CharacterFactory.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/CoreSceneData.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/Layers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {
namespace {

/// Nothing rights a body that leans, and it would walk into the ground or the sky.
bool StandsUpright(Quat rotation) {
    return Math::IsFinite(rotation) && (Math::Normalized(rotation) * Axis::Up).y > 0.999f;
}

/// How far the body may reach into what it was pressed against when the game was left.
constexpr float PressedDepth = 0.1f;

/// Nothing solid stands where the body would: a save from a build in which something had no body yet may have
/// left the player inside it.
bool IsClearFor(const Node& body, Vec3 position) {
    const auto* capsule = body.GetComponent<Physics::CapsuleCollider>();
    if (!capsule) return true;
    const LayerMask solid = Layers::Current().CollidingWith(body.Layer()) & ~MaskOf(body.Layer());
    const float halfAxis = std::max(capsule->Height() / 2 - capsule->Radius(), 0.0f);
    const float core = std::max(capsule->Radius() - PressedDepth, 0.0f);
    std::vector<Physics::Collider*> found;
    for (const float along : {-halfAxis, 0.0f, halfAxis}) {
        const Vec3 center = position + capsule->Center() + Vec3(0, along, 0);
        Physics::OverlapSphere(center, core, solid, found, Physics::Triggers::Ignore);
        if (!found.empty()) return false;
    }
    return true;
}

} // namespace

void CharacterSpawnArea::Fields(FieldVisitor& field) {
    field("Min", _area.Min);
    field("Max", _area.Max);
}

void SpawnCharacterSystem::Init() {
    const Node& dummy = *_scene.SpawnCharacterDummy();
    auto& event = _events.NewEventSingleton<SpawnCharacterEvent>();
    event.CharacterConfig = _assets.Settings().CharacterConfig;
    event.SpawnPosition = dummy.Position();
    event.SpawnRotation = dummy.Rotation();
}

void SpawnCharacterSystem::Run() {
    if (!_events.HasEventSingleton<SpawnCharacterEvent>()) return;
    SpawnCharacterEvent spawn = _events.GetEventBodySingleton<SpawnCharacterEvent>();
    if (!spawn.CharacterConfig) throw std::logic_error("The game settings have no CharacterConfig");
    // Each of the two that is not fit is the spawn point's, and a good other one is kept.
    const MapState& saved = _map.MapState();
    if (saved.CharacterSpawnPosition && IsSavedPositionUsable(*saved.CharacterSpawnPosition) &&
        IsClearFor(*spawn.CharacterConfig->Prefab, *saved.CharacterSpawnPosition)) {
        spawn.SpawnPosition = *saved.CharacterSpawnPosition;
    }
    if (saved.CharacterSpawnRotation && StandsUpright(*saved.CharacterSpawnRotation)) {
        spawn.SpawnRotation = *saved.CharacterSpawnRotation;
    }
    _character.SetEntity(_factory.CreateCharacter(*spawn.CharacterConfig, spawn.SpawnPosition, spawn.SpawnRotation));
}

bool SpawnCharacterSystem::IsSavedPositionUsable(Vec3 position) const {
    const auto* area = _scene.SpawnCharacterDummy()->GetComponent<CharacterSpawnArea>();
    return Math::IsFinite(position) && (!area || area->Contains(position));
}

} // namespace Furrow
