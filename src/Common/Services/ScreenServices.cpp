#include "Common/Services/ScreenServices.h"

#include "Engine/Scene/Screen.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void BootstrapService::Initialize() {
    const GameSettings& settings = _assets.Settings();
    Screen& screen = Screen::Current();
    screen.TargetFrameRate = settings.TargetFrameRate;
    if (settings.ScreenResolutionPercent < 1) {
        screen.Resolution = Vec2Int(Vec2(screen.Size) * settings.ScreenResolutionPercent);
    }
}

void PreventSleepService::Initialize() { Screen::Current().NeverSleep = true; }

} // namespace Furrow
