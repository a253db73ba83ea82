#pragma once

#include "Common/UI/Widgets/HudButton.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class BuildingShopWindowService;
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

/// Connects that button, and hides it behind windows.
class OpenBuildingShopWindowButtonService final : public Di::ITickable {
public:
    OpenBuildingShopWindowButtonService(UIMainService& windows, BuildingShopWindowService& shop)
        : _windows(windows), _shop(shop) {}

    void Tick() override;

private:
    UIMainService& _windows;
    BuildingShopWindowService& _shop;
};

} // namespace Furrow
