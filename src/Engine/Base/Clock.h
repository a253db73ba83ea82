#pragma once

#include <cstdint>

/// The wall clock: the machine's, until something sets it. Frame time is in `Engine/Scene/Time.h`.
namespace Furrow::Clock {

/// UTC, in milliseconds since 1970.
std::int64_t UnixMilliseconds();
/// What local time is ahead of UTC at this moment.
std::int64_t ZoneOffsetMilliseconds();

/// Stops the clock at this time; from here on only `Advance` moves it.
void Set(std::int64_t unixMilliseconds, std::int64_t zoneOffsetMilliseconds = 0);
/// Moves a clock that was set, forward or back. Fractions of a millisecond add up.
void Advance(double seconds);
/// Moves a clock that was set into another zone, as a trip or a change to summer time does.
void SetZoneOffset(std::int64_t zoneOffsetMilliseconds);
void UseSystemTime();

} // namespace Furrow::Clock
