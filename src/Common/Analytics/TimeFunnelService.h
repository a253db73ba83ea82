#pragma once

#include <array>
#include <cstddef>

#include "Engine/Di/Roles.h"

namespace Furrow {

class GameStateProvider;
class ProxyAnalyticsService;

/// Adds up the time played, and reports each threshold that it passes, one a frame.
class TimeFunnelService final : public Di::IInitializable, public Di::ITickable {
public:
    TimeFunnelService(GameStateProvider& gameState, ProxyAnalyticsService& analytics)
        : _gameState(gameState), _analytics(analytics) {}

    void Initialize() override;
    void Tick() override;

private:
    static constexpr std::array Thresholds{0, 1, 30, 60, 120, 240, 480, 960, 1800, 3600, 7200, 14400, 28800};

    bool HasPassedNextThreshold() const;

    GameStateProvider& _gameState;
    ProxyAnalyticsService& _analytics;
    std::size_t _lastSendTimeIndex = 0;
    /// The saved total is a float, which after some hours is too coarse to add a frame to.
    double _exactTotal = 0;
    float _smoothedFrameTime = 0;
};

} // namespace Furrow
