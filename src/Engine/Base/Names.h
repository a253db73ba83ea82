#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// The names of types and enumerators, taken from the compiler so that there is no list to keep in step.
namespace Furrow {

/// Without namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

namespace Detail {

template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string> EnumeratorsIn(std::string_view signature);

template <class Enum, int... Values>
const char* EnumSignature(std::integer_sequence<int, Values...>) {
    return Signature<static_cast<Enum>(Values)...>();
}

} // namespace Detail

/// The enumerators of an `enum class` by value, from 0 to 127; a value with no enumerator has an empty name.
template <class Enum>
const std::vector<std::string>& EnumNames() {
    static const auto names =
        Detail::EnumeratorsIn(Detail::EnumSignature<Enum>(std::make_integer_sequence<int, 128>()));
    return names;
}

/// The enumerator's name, or the number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const auto& names = EnumNames<Enum>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() && !names[index].empty() ? names[index] : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<Enum>();
    for (std::size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (names[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace Furrow
