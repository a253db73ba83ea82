/*
 * Declares the call that registers the object placement types.
 */
#pragma once

namespace Furrow {

class TypeRegistry;

void RegisterPlacementTypes(TypeRegistry& types);

} // namespace Furrow
