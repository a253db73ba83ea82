/*
 * Accumulates play time into the save each tick and keeps a smoothed frame time to send with each
 * threshold event.
 */
#include "Common/Analytics/TimeFunnelService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

// Skips thresholds passed in earlier sessions, so the save must be loaded by now: with 100 s
// played the index stops at 3 (60 s), and 120 is next.
void TimeFunnelService::Initialize() {
    while (HasPassedNextThreshold()) ++_lastSendTimeIndex;
}

void TimeFunnelService::Tick() {
    const float frame = Time::UnscaledDeltaTime();
    _smoothedFrameTime = _smoothedFrameTime == 0 ? frame : Math::Lerp(_smoothedFrameTime, frame, 0.2f);

    float& total = _gameState.State().StatisticState.TotalTimeInGameInSeconds;
    // A mismatch means the saved total was changed elsewhere, so that value is taken over.
    if (total != static_cast<float>(_exactTotal)) _exactTotal = total;
    _exactTotal += frame;
    total = static_cast<float>(_exactTotal);

    if (HasPassedNextThreshold()) _analytics.TimeFunnel(Thresholds[++_lastSendTimeIndex], _smoothedFrameTime);
}

bool TimeFunnelService::HasPassedNextThreshold() const {
    const std::size_t next = _lastSendTimeIndex + 1;
    const double total = _gameState.State().StatisticState.TotalTimeInGameInSeconds;
    return next < Thresholds.size() && total >= Thresholds[next];
}

} // namespace Furrow
