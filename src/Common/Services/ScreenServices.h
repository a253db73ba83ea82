#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;

/// Asks the host for the frame rate and the resolution that the settings give, and has errors carry their call stack.
class BootstrapService final : public Di::IInitializable {
public:
    explicit BootstrapService(AssetProvider& assets) : _assets(assets) {}
    void Initialize() override;

private:
    AssetProvider& _assets;
};

/// Keeps the screen awake while the player only watches things grow.
class PreventSleepService final : public Di::IInitializable {
public:
    void Initialize() override;
};

} // namespace Furrow
