/*
 * Starts queued view turns one at a time, by giving the player an `IsDuringForceCameraRotation`
 * with the target, the duration and the rotations to start from. That record is also the busy
 * sign: the next request waits until it has been removed.
 */
#include "Core/Characters/ForceCameraRotationService.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Characters/CharacterRotationComponent.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ForceCameraRotationService::Tick() {
    const PackedEntity character = _character.Entity();
    if (_requests.empty() || character.Has<IsDuringForceCameraRotation>()) return;
    const auto* view = character.Find<RefComponent<CharacterRotationComponent>>();
    // The request is taken off the queue only after this check, so it is not lost while the player
    // has no view.
    if (!view) return;

    const ForceCameraRotationRequest request = std::move(_requests.front());
    _requests.pop_front();
    character.GetOrCreate<IsDuringForceCameraRotation>() = {
        .Dummy = request.Dummy,
        .MaxTime = _assets.Settings().TutorialSettings->ForceCameraRotationTime,
        .FromCameraRotation = view->Value->RootDummy->LocalRotation(),
        .FromCharacterRotation = view->Value->SceneNode().LocalRotation()};
}

} // namespace Furrow
