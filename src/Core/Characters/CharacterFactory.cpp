/*
 * Builds the player: spawns the prefab, adds components for interaction and loot, registers its
 * tools and connects its inventory to the InventoryService. The prefab must come first, since the
 * holster is filled from the ToolViews that come with it.
 */
#include "Core/Characters/CharacterFactory.h"

#include "Common/Inventories/InventoryService.h"
#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterConfig.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Interactions/Tools/Tool.h"
#include "Core/Interactions/Tools/ToolViewData.h"
#include "Core/Interactions/Tools/ToolsFactory.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/Loot/DroppedItem.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PackedEntity CharacterFactory::CreateCharacter(const CharacterConfig& config, Vec3 position, Quat rotation) {
    const PackedEntity character = _factory.CreateAndInit(*config.Prefab, position, rotation);
    character.GetOrCreate<Character>();
    character.GetOrCreate<InteractionUser>() = InteractionUser::From(*_assets.Settings().InteractTriggersConfig);
    character.GetOrCreate<DropCollector>();
    FillHolster(character);
    // The lambdas capture this, so the factory and its inventory service must be alive whenever an
    // item is added or withdrawn through them.
    GameInventoryFactory::RegisterGameInventory(
        character, _inventory.ItemsByIds(), [this](const ItemData& item) { _inventory.AddToItem(item); },
        [this](const ItemData& item) { _inventory.Withdraw(item); });
    return character;
}

void CharacterFactory::FillHolster(PackedEntity character) {
    const auto& views = character.Get<ToolViews>();
    auto& holster = character.GetOrCreate<ToolHolster>();
    // Appends without clearing, so a second call for the same character would register its tools
    // twice.
    for (const auto& view : views.Values) holster.Entities.push_back(_tools.RegisterTool(*view, views.HolsterAfkTime));
}

} // namespace Furrow
