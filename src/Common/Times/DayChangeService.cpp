/*
 * Compares the present UTC date with the last remembered one on each tick, and raises the signal
 * once when it is later, however many days were skipped.
 */
#include "Common/Times/DayChangeService.h"

#include "Common/Save/GameStateProvider.h"

namespace Furrow {

void DayChangeService::Initialize() {
    if (const auto saved = _gameState.State().GeneralState.LastSaveDay) {
        _lastCheckedDate = TimeManager::UnixTimeStampToDateTime(*saved);
    } else {
        Remember(Today());
    }
}

void DayChangeService::Tick() {
    const DateTime today = Today();
    // A clock set back raises nothing until its date passes the remembered one.
    if (today <= _lastCheckedDate) return;
    // Stored before the signal, so handlers already find the new day in the game state.
    Remember(today);
    OnDayChanged.Raise();
}

DateTime DayChangeService::Today() {
    return std::chrono::floor<std::chrono::days>(TimeManager::UnixTimeStampToDateTime(TimeManager::Timestamp()));
}

void DayChangeService::Remember(DateTime date) {
    _lastCheckedDate = date;
    _gameState.State().GeneralState.LastSaveDay = TimeManager::DateTimeToUnixTimeStamp(date);
}

} // namespace Furrow
