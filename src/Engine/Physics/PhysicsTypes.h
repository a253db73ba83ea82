/*
 * Declares the registration of the physics types, needing only a forward-declared registry.
 */
#pragma once

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Physics {

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Furrow::Physics
