/*
 * Declares the call that adds the interface's types to a registry.
 */
#pragma once

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Ui {

void RegisterUiTypes(TypeRegistry& types);

} // namespace Furrow::Ui
