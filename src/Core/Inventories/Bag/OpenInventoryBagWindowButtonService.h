#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class InventoryBagWindowService;
class UIMainService;

/// Wires the HUD's bag button, and hides it behind popups.
class OpenInventoryBagWindowButtonService final : public Di::ITickable {
public:
    OpenInventoryBagWindowButtonService(UIMainService& windows, InventoryBagWindowService& bag)
        : _windows(windows), _bag(bag) {}

    void Tick() override;

private:
    UIMainService& _windows;
    InventoryBagWindowService& _bag;
};

} // namespace Furrow
