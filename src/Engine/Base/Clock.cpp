/*
 * Tells the time from the system or, after `Set`, from a stored start plus the seconds that
 * `Advance` has added. An empty `setTime` stands for system time, and in that state `Advance` and
 * `SetZoneOffset` do nothing.
 */
#include "Engine/Base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "Engine/Base/Math.h"

namespace Furrow::Clock {
namespace {

struct SetTime {
    std::int64_t Start;
    std::int64_t ZoneOffset;
    // Summed unrounded and rounded only when read: three steps of 0.4 ms give 1 ms, where rounding
    // each step would give 0.
    double SecondsPassed;
};

std::optional<SetTime> setTime;

} // namespace

std::int64_t UnixMilliseconds() {
    if (setTime) return setTime->Start + Math::ToInt64(std::round(setTime->SecondsPassed * 1000));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t ZoneOffsetMilliseconds() {
    if (setTime) return setTime->ZoneOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `tm_gmtoff` is in seconds. If the conversion fails, local time counts as UTC.
    return localtime_r(&now, &local) ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

void Set(std::int64_t unixMilliseconds, std::int64_t zoneOffsetMilliseconds) {
    setTime = SetTime{unixMilliseconds, zoneOffsetMilliseconds, 0};
}

void Advance(double seconds) {
    if (setTime) setTime->SecondsPassed += seconds;
}

void SetZoneOffset(std::int64_t zoneOffsetMilliseconds) {
    if (setTime) setTime->ZoneOffset = zoneOffsetMilliseconds;
}

void UseSystemTime() { setTime.reset(); }

} // namespace Furrow::Clock
