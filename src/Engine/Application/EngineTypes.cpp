#include "Engine/Application/EngineTypes.h"

#include "Engine/Content/Layers.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterEngineTypes(TypeRegistry& types) {
    // A line for each library.
    types.Add<Layers>();
}

} // namespace Furrow
