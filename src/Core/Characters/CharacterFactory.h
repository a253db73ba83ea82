/*
 * Turns a CharacterConfig and a pose into a ready player entity.
 */
#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class AssetProvider;
class CharacterConfig;
class CoreFactory;
class ToolsFactory;
class InventoryService;

/// Makes the player, with all that the other features expect of it.
class CharacterFactory {
public:
    // The four services are kept by reference, so they must outlive the factory.
    CharacterFactory(CoreFactory& factory, AssetProvider& assets, ToolsFactory& tools, InventoryService& inventory)
        : _factory(factory), _assets(assets), _tools(tools), _inventory(inventory) {}

    PackedEntity CreateCharacter(const CharacterConfig& config, Vec3 position, Quat rotation);

private:
    // Needs the ToolViews already on the entity.
    void FillHolster(PackedEntity character);

    CoreFactory& _factory;
    AssetProvider& _assets;
    ToolsFactory& _tools;
    InventoryService& _inventory;
};

} // namespace Furrow
