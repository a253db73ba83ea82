#pragma once

#include <deque>

#include "Engine/Di/Roles.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class AssetProvider;
class CharacterProvider;

struct ForceCameraRotationRequest {
    /// What to look at.
    Ref<Node> Dummy;
};

/// Turns the player's view toward things, one after another.
class ForceCameraRotationService final : public Di::ITickable {
public:
    ForceCameraRotationService(AssetProvider& assets, CharacterProvider& character)
        : _assets(assets), _character(character) {}

    void AddRequest(ForceCameraRotationRequest request) { _requests.push_back(std::move(request)); }
    void Tick() override;

private:
    AssetProvider& _assets;
    CharacterProvider& _character;
    std::deque<ForceCameraRotationRequest> _requests;
};

} // namespace Furrow
