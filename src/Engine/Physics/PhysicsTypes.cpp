/*
 * Enters the three collider kinds and the rigidbody in the registry that the caller passes in.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Furrow::Physics {

void RegisterPhysicsTypes(TypeRegistry& types) { types.Add<BoxCollider, SphereCollider, CapsuleCollider, Rigidbody>(); }

} // namespace Furrow::Physics
