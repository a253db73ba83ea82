#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class GameEntityProvider;
class ObjectPlacementModeService;
class PlaceObjectHud;
class ProxyPlaceableObjectService;
class UIMainService;

/// Shows the placement panel while placement mode is on, and acts on its buttons.
class PlaceObjectHudService final : public Di::ITickable {
public:
    PlaceObjectHudService(UIMainService& windows, ObjectPlacementModeService& placement, GameEntityProvider& game,
                          ProxyPlaceableObjectService& placeable)
        : _windows(windows), _placement(placement), _game(game), _placeable(placeable) {}

    void Tick() override;
    /// The view shows only while the object fits.
    void SetActiveTutorialView(bool active) { _isActiveTutorialView = active; }
    PlaceObjectHud* TryGetHud() const;

private:
    void Serve(PlaceObjectHud& hud);

    UIMainService& _windows;
    ObjectPlacementModeService& _placement;
    GameEntityProvider& _game;
    ProxyPlaceableObjectService& _placeable;
    bool _isActiveTutorialView = false;
};

} // namespace Furrow
