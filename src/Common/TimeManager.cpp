/*
 * Reads the wall clock as UTC milliseconds and derives local ticks, elapsed seconds, whole days
 * and the time left until midnight from it. The functions keep no state of their own; those that
 * depend on the present read the clock through `Timestamp()`. Differences are taken in doubles and
 * narrowed to the result type last.
 */
#include "Common/TimeManager.h"

#include <limits>

#include "Common/Utils/NumberFormatUtils.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Math.h"

namespace Furrow::TimeManager {
namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr std::int64_t DaysFromYearOneTo1970 = 719'162;

/// In doubles, since a saved timestamp may be anything and must not overflow.
double MillisecondsBetween(std::int64_t start, std::int64_t end) {
    return static_cast<double>(end) - static_cast<double>(start);
}

} // namespace

std::int64_t Timestamp() { return Clock::UnixMilliseconds(); }

std::int64_t LocalTicks() {
    // In doubles first: a clock a few tens of thousands of years out has no tick count, and gets the last one.
    constexpr double Limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    const double local = static_cast<double>(Timestamp()) + static_cast<double>(Clock::ZoneOffsetMilliseconds()) +
                         static_cast<double>(DaysFromYearOneTo1970 * MillisecondsPerDay);
    // Checked in milliseconds, before the multiplication that could overflow: the limit is
    // 922,337,203,685,477, the greatest tick count divided by 10,000.
    if (!(local < Limit)) return std::numeric_limits<std::int64_t>::max();
    if (!(local > -Limit)) return std::numeric_limits<std::int64_t>::min();
    return (Timestamp() + Clock::ZoneOffsetMilliseconds() + DaysFromYearOneTo1970 * MillisecondsPerDay) *
           TicksPerMillisecond;
}

std::int64_t DateTimeToUnixTimeStamp(DateTime dateTime) { return dateTime.time_since_epoch().count(); }

DateTime UnixTimeStampToDateTime(std::int64_t timestamp) { return DateTime(std::chrono::milliseconds(timestamp)); }

float GetPassedTimeInSeconds(std::int64_t since) { return GetPassedTimeInSeconds(Timestamp(), since); }

float GetPassedTimeInSeconds(std::int64_t until, std::int64_t since) {
    // From 2,000 to 3,500 this gives 1.5. The result is negative when `until` comes before
    // `since`.
    return static_cast<float>(MillisecondsBetween(since, until) / 1000);
}

int GetDaysBetween(std::int64_t start, std::int64_t end) {
    return Math::ToInt(MillisecondsBetween(start, end) / MillisecondsPerDay);
}

int GetDaysSince(std::int64_t start) { return GetDaysBetween(start, Timestamp()); }

std::string GetTimeToNextDay() {
    const DateTime now = UnixTimeStampToDateTime(Timestamp());
    // At 16:54:51 the next midnight less now is 25,509 seconds, or 07:05:09. At midnight exactly a
    // full 86,400 seconds are left, not zero.
    const auto left = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1) - now;
    return NumberFormatUtils::GetHoursMinutesSecondsFormatTime(std::chrono::duration<double>(left).count());
}

} // namespace Furrow::TimeManager
