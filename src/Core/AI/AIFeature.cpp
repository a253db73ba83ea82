/*
 * Assembles the walkers' systems and registers their content types. The brain system is added
 * ahead of movement and rotation, which act on the target records walkers hold. Behaviours and
 * scorers are held through base-class pointers, so their concrete kinds are listed here by type,
 * beside the components and zone shapes.
 */
#include "Core/AI/AIFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/AI/AIAgentMovement.h"
#include "Core/AI/AIBrain.h"
#include "Core/AI/AIPatrolling.h"
#include "Core/AI/AIRoaming.h"
#include "Core/AI/AIScorers.h"
#include "Core/AI/Behaviours/BehaviourDatas.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

AIFeature::AIFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory).Add<AIBrainSystem>().Add<AIAgentMovementSystem>().Add<AIAgentRotationSystem>();
}

void RegisterAITypes(TypeRegistry& types) {
    types.Add<AIBrainComponent, AIAgentMovementComponent>();
    types.Add<AIRoamingComponent, WaypointsComponent, WaypointConfig>();
    types.Add<AIPatrollingComponent, PatrolZoneComponent, CircleZoneData, RectangleZoneData>();
    types.Add<Behaviours::Wait, Behaviours::Appearance, Behaviours::RoamingWait, Behaviours::PursuitWaypoint,
              Behaviours::PatrollingZone>();
    types.Add<ConstantScorer, InBehaviourScorer, InBehaviourOrJustOutScorer, AfterBehavior>();
}

} // namespace Furrow
