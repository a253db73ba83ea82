#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class CarrierInformationPanelService;
class GameEntityProvider;
class MainInteractButton;
class ObjectPlacementModeService;
class UIMainService;
struct MainInteractionTriggerInfo;

/// Between two update passes: shows on the main button what the last one found, and clears the slate for the next.
class MainInteractButtonService final : public Di::ITickable {
public:
    MainInteractButtonService(UIMainService& windows, GameEntityProvider& game,
                              CarrierInformationPanelService& carrierPanel, ObjectPlacementModeService& placement)
        : _windows(windows), _game(game), _carrierPanel(carrierPanel), _placement(placement) {}
    void Tick() override;

private:
    void UpdateViews(MainInteractButton& button, const MainInteractionTriggerInfo& info) const;

    UIMainService& _windows;
    GameEntityProvider& _game;
    CarrierInformationPanelService& _carrierPanel;
    ObjectPlacementModeService& _placement;
};

} // namespace Furrow
