/*
 * Formats numbers and composite text by patterns, and converts colours to and from hex. FormatList
 * splits the format into items; each goes through ItemText and ArgumentText to a plain number or
 * to ParsePattern and InPattern. Failures travel up as an empty optional, and the outermost
 * function logs them and returns the format unchanged.
 */
#include "Engine/Base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Base/Log.h"

namespace Furrow::Text {
namespace {

// Enough digits to be useful, few enough to hide binary noise: 0.1f widened to double is
// 0.100000001490116, but prints as 0.1 with 7 digits.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// "00.0#" becomes 2 whole digits, at least 1 decimal and at most 2.
struct NumberPattern {
    std::size_t WholeDigits = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
};

std::optional<std::size_t> ParseCount(std::string_view text, int base = 10) {
    std::size_t count = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count, base);
    // The whole text must be digits. Empty text, a sign, a space, a trailing letter or an
    // overflowing number gives nothing.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return count;
}

std::size_t CountZeros(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '0'));
}

std::optional<NumberPattern> ParsePattern(std::string_view text) {
    if (text.starts_with('D') || text.starts_with('F')) {
        const auto count = ParseCount(text.substr(1));
        if (!count || *count > 99) return std::nullopt;
        // "D" sets the least number of whole digits and "F" a fixed number of decimals, so "D3" is
        // {3, 0, 0} and "F2" is {1, 2, 2}.
        return text[0] == 'D' ? NumberPattern{std::max<std::size_t>(*count, 1), 0, 0}
                              : NumberPattern{1, *count, *count};
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
    // This also turns down a second point, which ends up among the decimals.
    const auto holdsPlaces = [](std::string_view part) { return part.find_first_not_of("0#") == part.npos; };
    if (text.empty() || !holdsPlaces(whole) || !holdsPlaces(decimals)) return std::nullopt;
    return NumberPattern{CountZeros(whole), CountZeros(decimals), decimals.size()};
}

const char* NameOfNonFinite(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

/// The digits of |value| x 10^decimals as a whole number. It rounds the decimal text, not the binary value, so that
/// 1.005 gives 1.01 as a reader expects.
std::string ScaledDigits(double value, int significantDigits, std::size_t decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t mark = scientific.find('e');
    // The number of digits left of the cut: exponent + 1 + decimals. For 1.005 with 2 decimals
    // that is 0 + 1 + 2 = 3.
    const int kept = std::stoi(scientific.substr(mark + 1)) + 1 + static_cast<int>(decimals);
    // Even the digit that decides the rounding is a zero here, as for 0.0004 with 2 decimals, so
    // nothing remains.
    if (kept < 0) return {};

    // The zero in front takes the last carry.
    std::string digits = '0' + scientific.substr(0, 1) + scientific.substr(2, mark - 2);
    // Room for the leading zero, the kept digits and one digit to round by. 1.005 gives "01005";
    // the 5 is dropped and carries, leaving "0101".
    digits.resize(static_cast<std::size_t>(kept) + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    // Needs no bounds check, since the leading zero absorbs the carry: 9.99 with 1 decimal goes
    // from "099" to "100".
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // A value that rounds to zero comes back as an empty string, which InPattern relies on.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string InPattern(double value, int significantDigits, const NumberPattern& pattern) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    std::string text = ScaledDigits(value, significantDigits, pattern.MaxDecimals);
    // The sign is dropped when nothing is left after rounding, so -0.001 in "0.00" gives "0.00".
    const bool negative = value < 0 && !text.empty();
    const std::size_t width = pattern.WholeDigits + pattern.MaxDecimals;
    // Padding guarantees a digit for each decimal place before the point goes in: 0.05 in "0.00"
    // has the digits "5", then "005", then "0.05".
    if (text.size() < width) text.insert(0, width - text.size(), '0');

    std::size_t decimals = pattern.MaxDecimals;
    // Stops at the required decimals, so zeros of the whole part stay: 300 in "0.##" goes from
    // "30000" to "300".
    for (; decimals > pattern.MinDecimals && text.back() == '0'; --decimals) text.pop_back();
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    return negative ? '-' + text : text;
}

std::optional<std::string> ArgumentText(const Argument& argument, std::string_view patternText) {
    // Text ignores its pattern, even a malformed one.
    if (const auto* text = std::get_if<std::string_view>(&argument.Value)) return std::string(*text);
    const auto* whole = std::get_if<std::int64_t>(&argument.Value);
    const auto* single = std::get_if<float>(&argument.Value);
    const double value = whole ? static_cast<double>(*whole) : single ? *single : std::get<double>(argument.Value);
    const int digits = single ? FloatDigits : DoubleDigits;
    // Without a pattern a whole number bypasses the double and keeps all its digits.
    if (patternText.empty()) return whole ? std::to_string(*whole) : Number(value, digits);
    const auto pattern = ParsePattern(patternText);
    if (!pattern) return std::nullopt;
    return InPattern(value, digits, *pattern);
}

/// `item` is what stands between the braces.
std::optional<std::string> ItemText(std::string_view item, std::initializer_list<Argument> arguments) {
    const std::size_t colon = std::min(item.find(':'), item.size());
    const auto index = ParseCount(item.substr(0, colon));
    // The index must name an argument that was passed; "{2}" with two arguments makes the whole
    // format bad.
    if (!index || *index >= arguments.size()) return std::nullopt;
    return ArgumentText(arguments.begin()[*index], item.substr(std::min(colon + 1, item.size())));
}

std::string ReportBadFormat(std::string_view format) {
    Log::Error("Bad text format: \"{}\"", format);
    return std::string(format);
}

} // namespace

std::string FormatList(std::string_view format, std::initializer_list<Argument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            result += format[++at];
        } else {
            // The item runs to the first closing brace, so it cannot contain one. "{{{0}}}" with 5
            // gives "{5}". Inserted text is not scanned again, so braces in an argument stay as
            // they are.
            const std::size_t close = format.find('}', at + 1);
            if (letter == '}' || close == format.npos) return ReportBadFormat(format);
            const auto text = ItemText(format.substr(at + 1, close - at - 1), arguments);
            if (!text) return ReportBadFormat(format);
            result += *text;
            at = close;
        }
    }
    return result;
}

std::string Number(double value, std::string_view pattern) {
    const auto parsed = ParsePattern(pattern);
    return parsed ? InPattern(value, DoubleDigits, *parsed) : ReportBadFormat(pattern);
}

std::string Number(float value) { return Number(value, FloatDigits); }
std::string Number(double value) { return Number(value, DoubleDigits); }

std::string Number(double value, int significantDigits) {
    if (!std::isfinite(value)) return NameOfNonFinite(value);
    // Zero is handled apart so that negative zero prints without a sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const std::size_t width = text.size() == 4 ? 1 : 2;
    // Starting from ones leaves alpha opaque when the text has no digits for it.
    Vec4 channels(1);
    for (std::size_t at = 1; at < text.size(); at += width) {
        const auto level = ParseCount(text.substr(at, width), 16);
        if (!level) return std::nullopt;
        // One digit is divided by 15, which equals doubling it: 8 / 15 is 0x88 / 255.
        channels[static_cast<int>((at - 1) / width)] = static_cast<float>(*level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

std::string ToHex(const Color& color) {
    // Clamping first keeps each channel to two digits, and not-a-number becomes 00. The result has
    // no "#", which ParseColor requires.
    const auto level = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", level(color.R), level(color.G), level(color.B), level(color.A));
}

} // namespace Furrow::Text
