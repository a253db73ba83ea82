/*
 * Copies the `Character` entity's position and rotation into the map's state in each run,
 * overwriting the pose from the run before.
 */
#include "Core/Characters/CharacterSavePositionAndRotationSystem.h"

#include "Common/Maps/MapInfoProvider.h"

namespace Furrow {

void CharacterSavePositionAndRotationSystem::Run() {
    for (auto [entity, body] : _characters) {
        _map.MapState().CharacterSpawnPosition = body.Transform->Position();
        _map.MapState().CharacterSpawnRotation = body.Transform->Rotation();
    }
}

} // namespace Furrow
