#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class AssetProvider;
class CharacterConfig;
class CoreFactory;
class ToolsFactory;

/// Makes the player, with all that the other features expect of it.
class CharacterFactory {
public:
    CharacterFactory(CoreFactory& factory, AssetProvider& assets, ToolsFactory& tools)
        : _factory(factory), _assets(assets), _tools(tools) {}

    PackedEntity CreateCharacter(const CharacterConfig& config, Vec3 position, Quat rotation);

private:
    void FillHolster(PackedEntity character);

    CoreFactory& _factory;
    AssetProvider& _assets;
    ToolsFactory& _tools;
};

} // namespace Furrow
