/*
 * Connects a stand to its saved state: it binds the state, restores the product on sale, and gives
 * the goods and the cash box inventories backed by the saved counts. It also lets the stand open
 * the bag on its products tab. The state has to be bound first, since every later step reads from
 * it.
 */
#include "Core/Harvests/ProductStands/ProductStandLoader.h"

#include "Common/Save/EntitySaveStates.h"
#include "Core/Entities/BindState.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Inventories/Bag/InventoryBagOpener.h"
#include "Core/Inventories/GameInventoryFactory.h"
#include "Core/Inventories/Piles/InventoryStackFactory.h"
#include "Core/Inventories/Piles/Pile.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ProductStandInitializer::TryInitialize(PackedEntity entity, EntityState* entityState) {
    auto* stand = BindState<ProductStand>(entity, entityState);
    // The inventories are made once: their piles hold live objects.
    if (!stand || entity.Has<InventoryBagOpener>()) return;
    RestoreProduct(*stand);
    RegisterInventory(stand->InputEntity, stand->State->InputItemsByIds, stand->InputPile);
    RegisterInventory(stand->OutputEntity, stand->State->OutputItemsByIds, stand->OutputPile);
    // Registered in addition to any output pile, so the cash box gets its stages even without one.
    _stacks.RegisterStack(stand->OutputEntity, *stand->OutputStagesData);
    // Also serves as the mark that the stand has been set up, which the check above looks for.
    entity.GetOrCreate<InventoryBagOpener>() = {
        .TabType = InventoryBagTabType::Products,
        .Context = {.TargetProductStandType = stand->Type, .TargetEntity = entity},
        .HasNotInventoryItemsHintText = _assets.Settings().InteractTriggersConfig->HasNotProductsInInventoryHintText};
}

void ProductStandInitializer::RestoreProduct(ProductStand& stand) const {
    const std::string& id = stand.State->ProductId;
    // No saved id means an empty stand, which is normal and not worth a warning.
    if (id.empty()) return;
    // Null for an unknown id and for an item that is not a product. The stand then starts empty,
    // but the saved id stays as it was, because SetProduct is not used here.
    stand.SelectProduct = dynamic_cast<const ProductConfig*>(_assets.FindItemConfig(id));
    if (!stand.SelectProduct) Log::Warning("A stand's saved product is unknown: {}", id);
}

void ProductStandInitializer::RegisterInventory(PackedEntity entity, ItemCounts& savedCounts, Pile* pile) {
    GameInventoryFactory::RegisterGameInventory(entity, savedCounts);
    // A pile is optional, while the inventory is registered either way.
    if (pile) _stacks.RegisterStack(entity, *pile, nullptr);
}

} // namespace Furrow
