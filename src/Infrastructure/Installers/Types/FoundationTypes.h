#pragma once

namespace Furrow {

class TypeRegistry;

/// The installers, the settings root and the converters that every feature shares.
void RegisterFoundationTypes(TypeRegistry& types);

} // namespace Furrow
