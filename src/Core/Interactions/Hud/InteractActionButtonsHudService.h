#pragma once

#include <vector>

#include "Core/Interactions/InteractActionType.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class UIMainService;

/// Shows each action button for as long as every update pass asks for it.
class InteractActionButtonsHudService final : public Di::ITickable {
public:
    explicit InteractActionButtonsHudService(UIMainService& windows) : _windows(windows) {}

    void SetActiveInteractActionButtonRequest(InteractActionType type) { _activeTypes.push_back(type); }
    void Tick() override;

private:
    UIMainService& _windows;
    std::vector<InteractActionType> _activeTypes;
};

} // namespace Furrow
