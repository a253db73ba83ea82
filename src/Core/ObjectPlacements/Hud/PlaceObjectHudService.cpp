/*
 * Polls the panel once a tick: finds it through the open windows, hooks its buttons on first
 * sight, serves the clicks while a placement runs, then clears them.
 */
#include "Core/ObjectPlacements/Hud/PlaceObjectHudService.h"

#include "Common/Ecs/GameEntityProvider.h"
#include "Common/UI/UIMainService.h"
#include "Core/ObjectPlacements/Hud/PlaceObjectHud.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Core/ObjectPlacements/ProxyPlaceableObjectService.h"

namespace Furrow {

void PlaceObjectHudService::Tick() {
    PlaceObjectHud* hud = TryGetHud();
    if (!hud) return;
    if (!hud->WasInit) hud->Init();
    hud->SetActiveView(_placement.HasMode());
    // A click that fails must not be tried again in every frame.
    if (_placement.HasMode()) Log::Guard([&] { Serve(*hud); });
    // Runs with placement mode off too, so a click left over from then cannot act on the next
    // placement.
    hud->ResetClicks();
}

// Null when no open window holds a panel, or when the holder has none to give.
PlaceObjectHud* PlaceObjectHudService::TryGetHud() const {
    const auto* holder = _windows.TryGetOpen<IPlaceObjectHudHolder>();
    return holder ? holder->PlaceObjectHud() : nullptr;
}

void PlaceObjectHudService::Serve(PlaceObjectHud& hud) {
    // Copied out before the clicks are served, since finishing or cancelling may end the mode that
    // holds it.
    const bool canPlace = _game.Entity().Get<ObjectPlacementMode>().CanPlace;
    hud.SetCanPlace(canPlace);
    hud.UpdateTutorialView(canPlace && _isActiveTutorialView);
    if (hud.FinishPlacingButtonClicked) _placement.FinishPlaceObjectMode();
    if (hud.CancelPlacingButtonClicked) _placement.CancelPlaceObjectMode();
    if (hud.RightRotateButtonClicked) _placeable.RotatePlaceableObjectRequest(RotateDirectionType::Right);
    if (hud.LeftRotateButtonClicked) _placeable.RotatePlaceableObjectRequest(RotateDirectionType::Left);
}

} // namespace Furrow
