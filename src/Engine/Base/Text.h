#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Base/Math.h"

/// The formats that content supplies. The decimal separator is always the point.
namespace Furrow::Text {

/// One argument of a composite format.
struct Argument {
    template <std::integral T>
    Argument(T value) : Value(static_cast<std::int64_t>(value)) {}
    Argument(float value) : Value(value) {}
    Argument(double value) : Value(value) {}
    Argument(std::string_view value) : Value(value) {}
    Argument(const std::string& value) : Value(std::string_view(value)) {}
    Argument(const char* value) : Value(std::string_view(value)) {}

    std::variant<std::int64_t, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view format, std::initializer_list<Argument> arguments);

/// Fills "{0}", "{1:00}", "{0:D2}" and "{0:0.##}"; "{{" and "}}" are braces. A bad format logs an error and comes
/// back as it stands.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {Argument(args)...});
}

/// A number in a pattern such as "0", "00", "0.0", "0.##", "D2" or "F1". Halves round away from zero. A bad
/// pattern logs an error and comes back as it stands.
std::string Number(double value, std::string_view pattern);
/// With 7 significant digits for a float and 15 for a double, and no trailing zeros: "2.5", "300", "1E+15".
std::string Number(float value);
std::string Number(double value);
std::string Number(double value, int significantDigits);

/// "#RGB", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
/// "RRGGBBAA".
std::string ToHex(const Color& color);

} // namespace Furrow::Text
