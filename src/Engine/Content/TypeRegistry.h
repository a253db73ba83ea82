#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Base/Names.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

/// The classes that content may name. Each is known by its C++ name, without namespaces.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeName<Types>(), &ContentObject::MakeAny<Types>), ...);
    }

    /// Throws when the name is taken by another class.
    void Add(const std::string& name, ContentObject::Factory factory);
    /// Null for an unknown name.
    ContentObject::Factory Find(std::string_view name) const;
    const std::map<std::string, ContentObject::Factory, std::less<>>& All() const { return _factories; }

private:
    std::map<std::string, ContentObject::Factory, std::less<>> _factories;
};

} // namespace Furrow
