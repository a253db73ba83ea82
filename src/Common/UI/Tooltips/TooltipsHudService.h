#pragma once

#include <string_view>

#include "Common/UI/Tooltips/TooltipsConfig.h"

namespace Furrow {

class AssetProvider;
class UIMainService;

/// Shows the short messages that rise and vanish.
class TooltipsHudService {
public:
    TooltipsHudService(UIMainService& windows, AssetProvider& assets) : _windows(windows), _assets(assets) {}

    void ShowAllSeedsWereUsed(std::string_view seedName);
    void ShowTooltip(TooltipType type, std::string_view text);

private:
    UIMainService& _windows;
    AssetProvider& _assets;
};

} // namespace Furrow
