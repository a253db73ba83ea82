/*
 * Starts flights of an item's icons and moves them on at each tick. A flight takes its limit,
 * motion and prefab from the flight config, and its icons are made under the main UI's holder. The
 * logic then owns the route and sits in `_running` until `Tick` finds it ended, destroys its icons
 * and drops it.
 */
#include "Common/FlightItems/Screen/UIFlightItemsService.h"

#include <algorithm>

#include "Common/Cameras/CameraProvider.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemData.h"
#include "Common/Inventories/ItemInterfaces.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/RandomUtils.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

bool UIFlightItemsService::ShowGiveItemsAnimation(const ItemData& item, Point from, Point to,
                                                  std::function<void()> onEnd) {
    // The cast also gives null for a null config, so such an item is turned down too.
    const auto* flying = dynamic_cast<const IUIFlightItemConfig*>(item.Config);
    if (!flying) return false;
    const FlightItemsConfig& config = *_assets.Settings().FlightItemsConfig;
    // With a limit of 10, an item count of 250 flies 10 icons and a count of 3 flies 3. With none,
    // the flight still runs its course and calls `onEnd`.
    const int count = std::min(config.ShowGiveItemsData->GetMaxItemsCount(), Math::ToInt(item.Count));
    Icons icons = CreateFlightItems(flying->Sprite(), count, "", config.UIFlightItemPrefab);
    _running.push_back(config.ShowGiveItemsData->CreateLogic(
        {_camera.MainCamera(), std::move(icons), std::move(from), std::move(to)}));
    // Not too late, since a logic ends only from `DoUpdate`, which `Tick` calls.
    _running.back()->OnEnd = std::move(onEnd);
    return true;
}

UIFlightItem& UIFlightItemsService::CreateFlightItem(const Ui::Sprite* sprite, std::string_view text,
                                                     const Prefab<UIFlightItem>& prefab) {
    UIFlightItem& icon = Instantiate(prefab, _windows.UIMain().FlightItemsHolder.Get());
    icon.SetIcon(sprite);
    icon.SetText(text);
    return icon;
}

UIFlightItemsService::Icons UIFlightItemsService::CreateFlightItems(const Ui::Sprite* sprite, int count,
                                                                    std::string_view text,
                                                                    const Prefab<UIFlightItem>& prefab) {
    Icons icons;
    for (int made = 0; made < count; ++made) icons.emplace_back(CreateFlightItem(sprite, text, prefab));
    return icons;
}

UIFlightItemsService::Icons UIFlightItemsService::CreateFlightItems(std::span<const Ui::Sprite* const> sprites,
                                                                    int count, std::string_view text,
                                                                    const Prefab<UIFlightItem>& prefab) {
    Icons icons = CreateFlightItems(nullptr, count, text, prefab);
    // Each icon makes its own draw, so sprites can repeat.
    for (const Ref<UIFlightItem>& icon : icons) icon->SetIcon(RandomUtils::Random(sprites));
    return icons;
}

void UIFlightItemsService::Tick() {
    // By index, since a landing may start another flight.
    for (auto index = std::ssize(_running) - 1; index >= 0; --index) {
        // Refers to the logic and not to its slot, so it stays valid when a callback adds a flight
        // and the vector reallocates.
        IFlightItemsLogic& logic = *_running[static_cast<std::size_t>(index)];
        logic.DoUpdate(Time::DeltaTime());
        if (!logic.IsEnd()) continue;
        logic.Destroy();
        // Going backwards, this shifts only flights that were already updated or were added during
        // this tick. An added one gets its first update at the next tick.
        _running.erase(_running.begin() + index);
    }
}

} // namespace Furrow
