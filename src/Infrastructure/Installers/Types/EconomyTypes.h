#pragma once

namespace Furrow {

class TypeRegistry;

/// Items, rewards, flights, drops, piles and levels.
void RegisterEconomyTypes(TypeRegistry& types);

} // namespace Furrow
