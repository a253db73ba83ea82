#pragma once

#include "Common/TimeManager.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class GameStateProvider;

/// Tells when the UTC date has moved on from the last day of play.
class DayChangeService final : public Di::IInitializable, public Di::ITickable {
public:
    explicit DayChangeService(GameStateProvider& gameState) : _gameState(gameState) {}

    void Initialize() override;
    void Tick() override;

    Signal<> OnDayChanged;

private:
    static DateTime Today();
    void Remember(DateTime date);

    GameStateProvider& _gameState;
    DateTime _lastCheckedDate;
};

} // namespace Furrow
