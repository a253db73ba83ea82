#pragma once

namespace Furrow {

class TypeRegistry;

/// Triggers and their settings, the interaction HUD, and tools.
void RegisterInteractionTypes(TypeRegistry& types);

} // namespace Furrow
