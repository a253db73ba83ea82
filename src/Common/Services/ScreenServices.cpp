#include "Common/Services/ScreenServices.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Screen.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void BootstrapService::Initialize() {
    const GameSettings& settings = _assets.Settings();
    Screen& screen = Screen::Current();
    screen.TargetFrameRate = settings.TargetFrameRate;
    // An error is worth the way that led to it; warnings and notes are read in bulk.
    Log::SetStackTrace(Log::Level::Info, Log::StackTrace::None);
    Log::SetStackTrace(Log::Level::Warning, Log::StackTrace::None);
    Log::SetStackTrace(Log::Level::Error, Log::StackTrace::OwnCode);
    if (settings.ScreenResolutionPercent < 1) {
        screen.Resolution = Vec2Int(Vec2(screen.Size) * settings.ScreenResolutionPercent);
    }
}

void PreventSleepService::Initialize() { Screen::Current().NeverSleep = true; }

} // namespace Furrow
