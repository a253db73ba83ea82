/*
 * Makes a fresh object through the factory that Make stored, and throws without one.
 */
#include "Engine/Scene/ContentObject.h"

#include <stdexcept>

#include "Engine/Base/Names.h"

namespace Furrow {

std::unique_ptr<ContentObject> ContentObject::MakeAnother() const {
    if (!_factory) throw std::logic_error(TypeName(typeid(*this)) + " was not made by ContentObject::Make");
    return _factory();
}

} // namespace Furrow
