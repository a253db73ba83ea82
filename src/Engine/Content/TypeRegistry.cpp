#include "Engine/Content/TypeRegistry.h"

#include <stdexcept>

namespace Furrow {

void TypeRegistry::Add(const std::string& name, ContentObject::Factory factory) {
    if (_factories.emplace(name, factory).first->second != factory) {
        throw std::logic_error("Two content types are named " + name);
    }
}

ContentObject::Factory TypeRegistry::Find(std::string_view name) const {
    const auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second;
}

} // namespace Furrow
