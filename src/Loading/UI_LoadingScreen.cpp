/*
 * Creates the loading screen from its prefab when it is first asked for and switches it on and
 * off.
 */
#include "Loading/UI_LoadingScreen.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Resources.h"

namespace Furrow {

Ref<UI_LoadingScreen> UI_LoadingScreen::_instance;

UI_LoadingScreen* UI_LoadingScreen::Instance() {
    if (_instance) return _instance;
    if (const auto prefab = Resources::Current().LoadPrefab<UI_LoadingScreen>("UI_LoadingScreen")) {
        _instance = Instantiate(prefab);
        // Without this the screen would go away with the scene that it is meant to cover.
        _instance->SceneNode().KeepAcrossScenes();
    }
    return _instance;
}

void UI_LoadingScreen::Show() { Helper::SafeSetActive(this, true); }

void UI_LoadingScreen::Hide() { Helper::SafeSetActive(this, false); }

} // namespace Furrow
