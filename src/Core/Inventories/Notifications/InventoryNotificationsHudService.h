#pragma once

#include <vector>

#include "Common/Inventories/ItemData.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class UIMainService;

/// Passes the frame's gains to the notices on the HUD. With no HUD they are dropped.
class InventoryNotificationsHudService final : public Di::ITickable {
public:
    explicit InventoryNotificationsHudService(UIMainService& windows) : _windows(windows) {}

    void AddRequest(const ItemData& item) { _requests.push_back(item); }
    void Tick() override;

private:
    UIMainService& _windows;
    std::vector<ItemData> _requests;
};

} // namespace Furrow
