/*
 * Reads the maps from content and finds the entry for the active scene by comparing scene names.
 */
#include "Common/Maps/MapsConfig.h"

#include <algorithm>

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void MapConfig::Fields(FieldVisitor& field) {
    field("SceneName", SceneName);
    field("Title", Title);
    field("Icon", Icon);
    field("UnlockCondition", UnlockCondition);
}

const MapConfig* MapsConfig::GetCurrentMapConfig() const {
    const std::string& sceneName = Runtime::Current().ActiveScene().Name();
    for (const MapConfig* map : Maps) {
        // With two entries for one scene the first in the list wins.
        if (map->SceneName == sceneName) return map;
    }
    Log::Error("Not found mapConfig. SceneName = {}", sceneName);
    return nullptr;
}

std::string MapsConfig::GetCurrentSceneTitle() const {
    // The lookup also logs its error when the scene is not listed, besides the "unknown" returned
    // here.
    const MapConfig* map = GetCurrentMapConfig();
    return map ? map->Title : "unknown";
}

void MapsConfig::Fields(FieldVisitor& field) {
    field("LoadingSceneName", LoadingSceneName);
    field("StartMap", StartMap);
    field("Maps", Maps);
    // GetCurrentMapConfig dereferences each entry without a check and relies on this rule.
    field.Require(std::count(Maps.begin(), Maps.end(), nullptr) == 0, "A map must not be null");
}

} // namespace Furrow
