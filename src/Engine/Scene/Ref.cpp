/*
 * Keeps the count behind Ref: the object itself holds its link too, so an object with two
 * references has 3 holders, and its destructor empties Target.
 */
#include "Engine/Scene/Ref.h"

#include <stdexcept>

namespace Furrow {

void Detail::Release(Link* link) {
    if (--link->Holders == 0) delete link;
}

void Detail::ThrowEmptyReference() { throw std::logic_error("An empty reference was followed"); }

Object::~Object() {
    if (!_link) return;
    _link->Target = nullptr;
    Detail::Release(_link);
}

Detail::Link* Object::SharedLink() const {
    if (!_link) _link = new Detail::Link{const_cast<Object*>(this), 1};
    return _link;
}

} // namespace Furrow
