/*
 * Keeps pause keys in a set and turns them into a time scale of 0 or 1, so one stop releases a key
 * however often it was started.
 */
#include "Common/Services/PauseService.h"

#include "Engine/Scene/Time.h"

namespace Furrow {

void PauseService::StartPause(std::string_view key) {
    _pauseKeys.emplace(key);
    _changed = true;
}

void PauseService::StopPause(std::string_view key) {
    _pauseKeys.erase(std::string(key));
    _changed = true;
}

void PauseService::Initialize() { Apply(); }

void PauseService::Tick() {
    if (!_changed) return;
    _changed = false;
    Apply();
}

void PauseService::Apply() const { Time::SetScale(Paused() ? 0 : 1); }

} // namespace Furrow
