/*
 * Declares the call that registers the character's types.
 */
#pragma once

namespace Furrow {

class TypeRegistry;

void RegisterCharacterTypes(TypeRegistry& types);

} // namespace Furrow
