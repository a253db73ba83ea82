#pragma once

namespace Furrow {

class TypeRegistry;

/// Makes the engine's components and assets known to content.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Furrow
