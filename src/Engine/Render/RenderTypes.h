/*
 * Declares the call that puts the render types into a registry.
 */
#pragma once

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Render {

void RegisterRenderTypes(TypeRegistry& types);

} // namespace Furrow::Render
