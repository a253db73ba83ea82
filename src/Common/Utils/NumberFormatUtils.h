#pragma once

#include <string>
#include <string_view>

namespace Furrow {

struct PostfixNumberInfo {
    std::string_view Symbol;
    double Value;
};

/// Short texts for counters, prices and timers.
namespace NumberFormatUtils {

/// "9999", "10K", "12.3K", "2.5B": cut to one decimal, and never rounded up.
std::string GetStringFromDouble(double value);
/// Null below 10 000.
const PostfixNumberInfo* GetPostfixInfoFromValue(double value);
double GetWholeNumber(double value);
/// A floor that forgives rounding noise.
double GetLastDoubleNumber(double value);
/// The first decimal alone: 0.3 for 12.39.
double GetFractionalNumber(double value);
bool IsNeedDigitAfterComma(double value);
std::string_view FormatForPostfixString(double value);

/// The price before a discount, ending in .99. Empty for a price or a discount that makes no sense.
std::string GetOldPrice(double price, double discountPercent);
std::string GetOldPriceString(double price, double discountPercent, std::string_view currencyCode);

/// "01:02:05"; the hours do not wrap.
std::string GetHoursMinutesSecondsFormatTime(double seconds);

} // namespace NumberFormatUtils

/// `NumberFormatUtils` for statistics: suffixes start at 1 000, and three digits show ("1.20K", "12.3K", "123K").
namespace StatFormatUtils {

std::string GetStringFromDouble(double value, bool showDecimalPartForSmallNumbers = false);
const PostfixNumberInfo* GetPostfixInfoFromValue(double value);
std::string_view FormatForPostfixString(double value);
std::string_view FormatWithDecimalPart();

} // namespace StatFormatUtils

/// Rounds to at most so many decimals, with suffixes up to "Q".
namespace NumberFormatter {

/// Suffixes start at 1 000.
std::string FormatNumber(double value, int decimals);
/// Suffixes start at 10 000.
std::string FormatNumber(float value, int decimals);

} // namespace NumberFormatter
} // namespace Furrow
