#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Engine/Di/Roles.h"

namespace Furrow {

/// Stops game time while any key is held. A change takes effect at the next tick.
class PauseService final : public Di::IInitializable, public Di::ITickable {
public:
    bool Paused() const { return !_pauseKeys.empty(); }
    void StartPause(std::string_view key);
    void StopPause(std::string_view key);

    void Initialize() override;
    void Tick() override;

private:
    void Apply() const;

    std::set<std::string> _pauseKeys;
    bool _changed = false;
};

/// The place for a pause that follows an authoring tool's own. The game does not bind it.
class EditorPauseService final : public Di::IInitializable, public Di::IDisposable {
public:
    static constexpr std::string_view PauseKey = "EditorPause";

    explicit EditorPauseService(PauseService& pause) : _pause(pause) {}

    void Initialize() override {}
    void Dispose() override {}

private:
    [[maybe_unused]] PauseService& _pause;
};

} // namespace Furrow
