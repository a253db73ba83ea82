/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Animation {

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Furrow::Animation
