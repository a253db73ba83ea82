/*
 * Turns numbers, prices and durations into short display text. Two groups of functions share the
 * postfix table and TextWithPostfix, but differ in where a postfix starts, at 10000 in
 * NumberFormatUtils and at 1000 in StatFormatUtils, and in the pattern that they pass.
 * NumberFormatter does without the table and divides by 1000 step by step.
 */
#include "Common/Utils/NumberFormatUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Base/Log.h"
#include "Engine/Base/Text.h"

namespace Furrow {
namespace {

constexpr std::array<PostfixNumberInfo, 4> NumberPostfixes{{{"K", 1e3}, {"M", 1e6}, {"B", 1e9}, {"T", 1e12}}};

const PostfixNumberInfo* LargestPostfixWithin(double value) {
    // Walks from T down to K, so the first hit is the largest. The pointer goes into the constant
    // table and stays valid.
    const auto found = std::find_if(NumberPostfixes.rbegin(), NumberPostfixes.rend(),
                                    [&](const PostfixNumberInfo& postfix) { return postfix.Value <= value; });
    return found == NumberPostfixes.rend() ? nullptr : &*found;
}

std::string WholeNumberText(double value) { return std::to_string(Math::ToInt64(value)); }

std::string TextWithPostfix(double value, const PostfixNumberInfo& postfix, std::string_view (*pattern)(double)) {
    const double scaled = value / postfix.Value;
    // Cuts to one decimal instead of rounding: 12345 gives 12.345, then 12.3. The pattern is
    // chosen from the cut number, not from the value.
    const double shown = std::trunc(scaled) + NumberFormatUtils::GetFractionalNumber(scaled);
    return Text::Number(shown, pattern(shown)).append(postfix.Symbol);
}

std::string RoundedTextWithPostfix(double value, int decimals) {
    constexpr std::array<const char*, 6> suffixes{"", "K", "M", "B", "T", "Q"};
    std::size_t suffix = 0;
    // 2500000 is divided twice and ends as 2.5 with M. At the last suffix the division stops, so
    // larger values keep growing in front of Q.
    for (; value >= 1000 && suffix + 1 < suffixes.size(); ++suffix) value /= 1000;
    const std::string pattern = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '#') : "0";
    return Text::Number(value, pattern) + suffixes[suffix];
}

} // namespace

namespace NumberFormatUtils {

std::string GetStringFromDouble(double value) {
    const PostfixNumberInfo* postfix = GetPostfixInfoFromValue(value);
    return postfix ? TextWithPostfix(value, *postfix, &FormatForPostfixString) : WholeNumberText(value);
}

const PostfixNumberInfo* GetPostfixInfoFromValue(double value) {
    // 9999 is still written in full, and 10000 is the first to get a K.
    return value < 10'000 ? nullptr : LargestPostfixWithin(value);
}

double GetWholeNumber(double value) { return std::trunc(value); }

double GetLastDoubleNumber(double value) {
    // Rounds down, but a value at most 0.0000001 below a whole number counts as that number. The
    // fraction of 2.3 times 10 comes to just under 3 and would otherwise give 2.
    return std::ceil(value) - value <= 0.0000001 ? std::ceil(value) : std::floor(value);
}

double GetFractionalNumber(double value) { return GetLastDoubleNumber((value - GetWholeNumber(value)) * 10) / 10; }

bool IsNeedDigitAfterComma(double value) { return GetFractionalNumber(value) != 0; }

std::string_view FormatForPostfixString(double value) { return IsNeedDigitAfterComma(value) ? "0.0" : "0"; }

std::string GetOldPrice(double price, double discountPercent) {
    if (price <= 0) return {};
    // A discount of 100 would divide by zero below.
    if (discountPercent <= 0 || discountPercent >= 100) {
        Log::Error("discountPercent = {}", Text::Number(discountPercent));
        return {};
    }
    // Undoes the discount and ends in .99: a price of 10 after 20 percent off was 12.5, which
    // gives 12.99.
    return Text::Number(std::floor(price / (1 - discountPercent / 100)) + 0.99);
}

std::string GetOldPriceString(double price, double discountPercent, std::string_view currencyCode) {
    return fmt::format("{} {}", GetOldPrice(price, discountPercent), currencyCode);
}

std::string GetHoursMinutesSecondsFormatTime(double seconds) {
    const std::int64_t whole = Math::ToInt64(seconds);
    // The hours run on past a day: 90061 seconds give 25, 1 and 1.
    return Text::Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole % 3600 / 60, whole % 60);
}

} // namespace NumberFormatUtils

namespace StatFormatUtils {

std::string GetStringFromDouble(double value, bool showDecimalPartForSmallNumbers) {
    if (const PostfixNumberInfo* postfix = GetPostfixInfoFromValue(value)) {
        return TextWithPostfix(value, *postfix, &FormatForPostfixString);
    }
    return showDecimalPartForSmallNumbers ? Text::Number(value, FormatWithDecimalPart()) : WholeNumberText(value);
}

const PostfixNumberInfo* GetPostfixInfoFromValue(double value) { return LargestPostfixWithin(value); }

std::string_view FormatForPostfixString(double value) {
    // Decimals shrink as the number grows: two places for 1.5, one for 12.5 and none for 125.
    if (value >= 100) return "0";
    if (value >= 10) return "0.0";
    return value >= 1 ? FormatWithDecimalPart() : NumberFormatUtils::FormatForPostfixString(value);
}

std::string_view FormatWithDecimalPart() { return "0.00"; }

} // namespace StatFormatUtils

std::string NumberFormatter::FormatNumber(double value, int decimals) {
    return value < 1000 ? Text::Number(value, "0") : RoundedTextWithPostfix(value, decimals);
}

std::string NumberFormatter::FormatNumber(float value, int decimals) {
    // The double overload starts its suffixes at 1000, so 5000 stays plain as a float and gets a K
    // as a double.
    return value < 10'000 ? Text::Number(value, "0") : RoundedTextWithPostfix(value, decimals);
}

} // namespace Furrow
