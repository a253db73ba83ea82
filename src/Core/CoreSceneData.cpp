/*
 * Names the farm scene's fields for a `FieldVisitor`, after the base class has named its own,
 * which would go unvisited without that call.
 */
#include "Core/CoreSceneData.h"

#include "Core/AI/AIPatrolling.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Environment.h"

namespace Furrow {

void CoreSceneData::Fields(FieldVisitor& field) {
    SceneData::Fields(field);
    field("Light", _light);
    field("SpawnCharacterDummy", _spawnCharacterDummy);
    field("CharacterBasePatrolZone", _characterBasePatrolZone);
    field("SceneTutorialElementsData", _sceneTutorialElementsData);
}

} // namespace Furrow
