#pragma once

namespace Furrow {

class TypeRegistry;

/// Windows, widgets, tween descriptions, view actions and sounds.
void RegisterPresentationTypes(TypeRegistry& types);

} // namespace Furrow
