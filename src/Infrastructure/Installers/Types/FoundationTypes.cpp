/*
 * Registers the types that the rest of the game is built on: installers, settings, maps and
 * prefabs, and shared entity components. It reaches into the Infrastructure, Loading, Core and
 * Common folders, so its includes tie it to more of the program than a single feature's list
 * would.
 */
#include "Infrastructure/Installers/Types/FoundationTypes.h"

#include "Common/Debugs/DebugConfig.h"
#include "Common/Ecs/Animators/AnimatorHolder.h"
#include "Common/Ecs/Animators/AnimatorProvider.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Outlines/OutlineHolder.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/TransformRotatorHolder.h"
#include "Common/GameSettings.h"
#include "Common/Guid/Guid.h"
#include "Common/Guid/GuidValidator.h"
#include "Common/Maps/MapsConfig.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/TransformRotator.h"
#include "Core/CoreSceneData.h"
#include "Engine/Content/TypeRegistry.h"
#include "Infrastructure/Injection/InjectionInstaller.h"
#include "Infrastructure/Installers/BootstrapInstaller.h"
#include "Infrastructure/Installers/CoreGameInstaller.h"
#include "Loading/UI_LoadingScreen.h"

namespace Furrow {

void RegisterFoundationTypes(TypeRegistry& types) {
    // The installers are registered like other types, next to the scene data.
    types.Add<BootstrapInstaller, CoreGameInstaller, InjectionInstaller, CoreSceneData>();
    types.Add<GameSettings, DebugConfig, UI_LoadingScreen>();
    // MapsConfig and MapConfig are two types, and each needs its own entry.
    types.Add<MapsConfig, MapConfig, PrefabsConfig, Guid, CheckGuidAsset>();
    types.Add<EntityEcsComponent, CollisionCollector, OutlineHolderComponent, IgnoreOutlineControl>();
    types.Add<TransformRotator, TransformRotatorHolderComponent, AnimatorHolderComponent, DefaultAnimatorProvider>();
}

} // namespace Furrow
