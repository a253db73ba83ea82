#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Furrow {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A parsed JSON value. An object keeps its members in the order of the text, repeated names included.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<JsonMember>;

    static constexpr std::size_t MaxDepth = 200;

    /// Takes time linear in the text. Throws `JsonError` for a text that is not JSON or nests beyond `MaxDepth`.
    static Json Parse(std::string_view text);
    /// The text as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    /// A number written without a point or an exponent that fits 64 bits.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // Each of these throws `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The first member of that name, by a linear search; null also when this is no object.
    const Json* Find(std::string_view name) const;

private:
    class Builder;

    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct JsonMember {
    std::string Name;
    Json Value;
};

} // namespace Furrow
