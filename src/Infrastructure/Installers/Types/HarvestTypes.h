#pragma once

namespace Furrow {

class TypeRegistry;

/// Beds, plants, bushes and weeds.
void RegisterHarvestTypes(TypeRegistry& types);

} // namespace Furrow
