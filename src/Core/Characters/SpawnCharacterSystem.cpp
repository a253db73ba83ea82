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
    // Each of the two that is not fit is the spawn point's, and a good other one is kept.
    const MapState& saved = _map.MapState();
    if (saved.CharacterSpawnPosition && IsSavedPositionUsable(*saved.CharacterSpawnPosition)) {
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
