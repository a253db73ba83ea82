#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Furrow {

/// A moment in UTC. `std::chrono::floor<std::chrono::days>` gives its date.
using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

/// The wall clock, for what has to survive a restart. A timestamp is UTC Unix milliseconds.
namespace TimeManager {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;

std::int64_t Timestamp();
/// Local time, in ticks of 100 nanoseconds since the start of the year 1. A clock past the year 29,000 or so, that the
/// count cannot hold, gets the greatest one (and one as far before the year 1, the least).
std::int64_t LocalTicks();

std::int64_t DateTimeToUnixTimeStamp(DateTime dateTime);
DateTime UnixTimeStampToDateTime(std::int64_t timestamp);

float GetPassedTimeInSeconds(std::int64_t since);
float GetPassedTimeInSeconds(std::int64_t until, std::int64_t since);
/// Whole days.
int GetDaysBetween(std::int64_t start, std::int64_t end);
int GetDaysSince(std::int64_t start);
/// Until midnight UTC: "07:05:09".
std::string GetTimeToNextDay();

} // namespace TimeManager
} // namespace Furrow
