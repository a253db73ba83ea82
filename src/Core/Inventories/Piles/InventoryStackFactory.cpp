/*
 * Attaches one of two views to an inventory's entity, a pile of real pieces or a set of stages,
 * and makes the item objects through the flight items factory.
 */
#include "Core/Inventories/Piles/InventoryStackFactory.h"

#include "Common/FlightItems/FlightItemsFactory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Core/Inventories/Piles/InventoryStackView.h"
#include "Core/Inventories/Piles/Pile.h"

namespace Furrow {

void InventoryStackFactory::RegisterStack(PackedEntity entity, Pile& pile, InventoryRealStackViewState* state) {
    // Registering the same entity again replaces the whole component, not just its pile.
    entity.GetOrCreate<InventoryRealStackView>() = {.Owner = entity, .Pile = pile, .State = state};
}

void InventoryStackFactory::RegisterStack(PackedEntity entity, const ViewStagesData& stages) {
    entity.GetOrCreate<InventoryStackView>().Stages = stages;
}

PackedEntity InventoryStackFactory::CreateItem(const ItemData& item, Vec3 position) {
    return _flights.Create({.ItemData = item, .StartPoint = position});
}

} // namespace Furrow
