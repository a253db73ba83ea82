#pragma once

namespace Furrow {

class TypeRegistry;

/// Analytics, ads, purchases, the top-up shop, cheats and tutorials.
void RegisterMetaTypes(TypeRegistry& types);

} // namespace Furrow
