/*
 * Turns what the compiler knows about types and enumerators into short names. Type names are
 * demangled and then stripped of scopes, while enumerator names are cut out of the text of a
 * function signature, where the position in the list stands for the value.
 */
#include "Engine/Base/Names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Furrow {
namespace {

constexpr std::string_view ScopeMark = "::";

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// Copies letter by letter and, on reaching "::", takes back the name just copied. That works
// inside template arguments too: "A::Box<B::Item>" becomes "Box<Item>".
std::string WithoutScopes(std::string_view name) {
    constexpr std::string_view unnamedScope = "(anonymous namespace)::";
    std::string bare;
    while (!name.empty()) {
        if (name.starts_with(unnamedScope)) {
            name.remove_prefix(unnamedScope.size());
        } else if (name.starts_with(ScopeMark)) {
            while (!bare.empty() && IsNameLetter(bare.back())) bare.pop_back();
            name.remove_prefix(ScopeMark.size());
        } else {
            bare += name.front();
            name.remove_prefix(1);
        }
    }
    return bare;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it must go back through free. On failure the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return WithoutScopes(name ? name.get() : type.name());
}

/// The signature lists the values: "... Values = {Fruit::Apple, (Fruit)1, Fruit::Pear}]". One with no enumerator
/// stands as a number, with or without a cast, depending on the compiler.
std::vector<std::string> Detail::EnumeratorsIn(std::string_view signature) {
    signature.remove_prefix(signature.find(" = "));
    std::vector<std::string> names;
    while (!signature.empty()) {
        const std::size_t end = std::min(signature.find(", "), signature.size());
        std::string_view value = signature.substr(0, end);
        signature.remove_prefix(std::min(end + 2, signature.size()));

        while (!IsNameLetter(value.back())) value.remove_suffix(1);
        std::size_t start = value.size();
        while (start > 0 && IsNameLetter(value[start - 1])) --start;
        // Only a name straight after "::" is an enumerator; "(Fruit)1" ends in "1" after a bracket
        // and leaves an empty entry, which keeps later positions equal to their values.
        names.emplace_back(value.substr(0, start).ends_with(ScopeMark) ? value.substr(start) : "");
    }
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

} // namespace Furrow
