#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Common/FlightItems/Screen/UIFlightItemData.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

namespace Ui {
class Sprite;
}
class AssetProvider;
class CameraProvider;
class UIMainService;
struct ItemData;

/// Flies an item's icons across the screen.
class UIFlightItemsService final : public Di::ITickable {
public:
    using Icons = std::vector<Ref<UIFlightItem>>;

    UIFlightItemsService(AssetProvider& assets, CameraProvider& camera, UIMainService& windows)
        : _assets(assets), _camera(camera), _windows(windows) {}

    /// Gives false, and never calls `onEnd`, for an item that has no flying icon.
    bool ShowGiveItemsAnimation(const ItemData& item, Point from, Point to, std::function<void()> onEnd = {});

    UIFlightItem& CreateFlightItem(const Ui::Sprite* sprite, std::string_view text, const Prefab<UIFlightItem>& prefab);
    Icons CreateFlightItems(const Ui::Sprite* sprite, int count, std::string_view text,
                            const Prefab<UIFlightItem>& prefab);
    /// Each icon gets one of the sprites at random.
    Icons CreateFlightItems(std::span<const Ui::Sprite* const> sprites, int count, std::string_view text,
                            const Prefab<UIFlightItem>& prefab);

    void Tick() override;

private:
    AssetProvider& _assets;
    CameraProvider& _camera;
    UIMainService& _windows;
    std::vector<std::unique_ptr<IFlightItemsLogic>> _running;
};

} // namespace Furrow
