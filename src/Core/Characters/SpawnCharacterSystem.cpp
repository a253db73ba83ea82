#include "Core/Characters/SpawnCharacterSystem.h"

#include "Common/Maps/MapInfoProvider.h"
#include "Core/Characters/CharacterFactory.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/CoreSceneData.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {
namespace {

/// Nothing rights a body that leans, and it would walk into the ground or the sky.
bool StandsUpright(Quat rotation) {
    return Math::IsFinite(rotation) && (Math::Normalized(rotation) * Axis::Up).y > 0.999f;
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
    if (IsSavedPoseUsable()) {
        spawn.SpawnPosition = _map.MapState().CharacterSpawnPosition.value_or(spawn.SpawnPosition);
        spawn.SpawnRotation = _map.MapState().CharacterSpawnRotation.value_or(spawn.SpawnRotation);
    }
    _character.SetEntity(_factory.CreateCharacter(*spawn.CharacterConfig, spawn.SpawnPosition, spawn.SpawnRotation));
}

bool SpawnCharacterSystem::IsSavedPoseUsable() const {
    const MapState& saved = _map.MapState();
    if (saved.CharacterSpawnRotation && !StandsUpright(*saved.CharacterSpawnRotation)) return false;
    if (!saved.CharacterSpawnPosition) return true;
    const auto* area = _scene.SpawnCharacterDummy()->GetComponent<CharacterSpawnArea>();
    return Math::IsFinite(*saved.CharacterSpawnPosition) && (!area || area->Contains(*saved.CharacterSpawnPosition));
}

} // namespace Furrow
