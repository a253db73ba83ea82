/*
 * Declares the call that registers the building shop's types.
 */
#pragma once

namespace Furrow {

class TypeRegistry;

void RegisterBuildingShopTypes(TypeRegistry& types);

} // namespace Furrow
