#pragma once

namespace Furrow {

class TypeRegistry;

/// Products, stands, the bag and the seed shop.
void RegisterMarketTypes(TypeRegistry& types);

} // namespace Furrow
