#pragma once

#include "Common/UI/Widgets/HudButton.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class BuildingShopWindowService;
class ObjectPlacementModeService;
class UIMainService;

/// The HUD's way into the building shop.
class OpenBuildingShopWindowButton final : public HudButton {
public:
    void UpdateView(bool active) { SetActive(active); }
};

class IOpenBuildingShopWindowButtonHolder {
public:
    virtual ~IOpenBuildingShopWindowButtonHolder() = default;
    virtual Furrow::OpenBuildingShopWindowButton* OpenBuildingShopWindowButton() const = 0;
};

/// Connects that button, and hides it behind windows and while something is being placed: a purchase starts a
/// placement of its own, which could not begin while another one is going on.
class OpenBuildingShopWindowButtonService final : public Di::ITickable {
public:
    OpenBuildingShopWindowButtonService(UIMainService& windows, BuildingShopWindowService& shop,
                                        const ObjectPlacementModeService& placement)
        : _windows(windows), _shop(shop), _placement(placement) {}

    void Tick() override;

private:
    UIMainService& _windows;
    BuildingShopWindowService& _shop;
    const ObjectPlacementModeService& _placement;
};

} // namespace Furrow
