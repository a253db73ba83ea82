#pragma once

#include "Common/Save/GameStateProvider.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

/// The saved mark that the player has had ads turned off.
class DisableAdsService {
public:
    explicit DisableAdsService(GameStateProvider& gameState) : _gameState(gameState) {}

    bool DisableAds() const { return _gameState.State().GeneralState.AdsDisabled; }
    void SetDisableAds(bool disabled) {
        _gameState.State().GeneralState.AdsDisabled = disabled;
        if (disabled) OnAdsDisabled.Raise();
    }

    Signal<> OnAdsDisabled;

private:
    GameStateProvider& _gameState;
};

} // namespace Furrow
