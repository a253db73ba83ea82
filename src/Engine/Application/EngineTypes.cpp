/*
 * Fills a type registry with the engine's built-in types by passing the same registry to each
 * library in turn. `Layers` is the one type added directly here; the others are named by the
 * libraries' own functions.
 */
#include "Engine/Application/EngineTypes.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Content/Layers.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Navigation/PathAgent.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Ui/UiTypes.h"

namespace Furrow {

void RegisterEngineTypes(TypeRegistry& types) {
    // A line for each library.
    types.Add<Layers>();
    Render::RegisterRenderTypes(types);
    Physics::RegisterPhysicsTypes(types);
    Navigation::RegisterNavigationTypes(types);
    Animation::RegisterAnimationTypes(types);
    Audio::RegisterAudioTypes(types);
    Ui::RegisterUiTypes(types);
}

} // namespace Furrow
