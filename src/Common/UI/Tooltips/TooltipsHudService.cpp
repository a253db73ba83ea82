/*
 * Turns a game event into tooltip text and passes it to the hud of the current UI root.
 */
#include "Common/UI/Tooltips/TooltipsHudService.h"

#include "Common/UI/Tooltips/TooltipsHud.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void TooltipsConfig::Fields(FieldVisitor& field) {
    field("AllSeedsWereUsedTooltipTextFormat", AllSeedsWereUsedTooltipTextFormat);
}

void TooltipsHudService::ShowAllSeedsWereUsed(std::string_view seedName) {
    // With the default format, a seed named Carrot gives "Out of Carrot!".
    const std::string& format = _assets.Settings().TooltipsConfig->AllSeedsWereUsedTooltipTextFormat;
    ShowTooltip(TooltipType::AllSeedsWereUsed, Text::Format(format, seedName));
}

void TooltipsHudService::ShowTooltip(TooltipType type, std::string_view text) {
    // A UI root without a tooltip hud drops the message silently.
    if (TooltipsHud* hud = _windows.UIMain().TooltipsHud) hud->ShowTooltip(type, text);
}

} // namespace Furrow
