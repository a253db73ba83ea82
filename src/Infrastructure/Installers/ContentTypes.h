#pragma once

#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

/// Every class that content may name: the engine's and the game's.
TypeRegistry ContentTypes();

} // namespace Furrow
