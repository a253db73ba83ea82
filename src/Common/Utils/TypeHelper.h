#pragma once

#include <string>
#include <vector>

#include "Engine/Content/TypeRegistry.h"

namespace Furrow::Helper {

/// The names of the classes that content can make and that derive from T.
template <class T>
std::vector<std::string> FindInheritorTypes(const TypeRegistry& types) {
    std::vector<std::string> names;
    for (const auto& [name, make] : types.All()) {
        if (name != TypeName<T>() && dynamic_cast<const T*>(make().get())) names.push_back(name);
    }
    return names;
}

} // namespace Furrow::Helper
