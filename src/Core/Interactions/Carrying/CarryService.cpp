/*
 * Keeps two links in step: the carrier's record of what it holds, and the reference on the held
 * thing back to its carrier. Setting a new thing first drops the old one, and every drop goes
 * through the same method.
 */
#include "Core/Interactions/Carrying/CarryService.h"

#include "Common/Ecs/EntityRecords.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/Carrying/Product.h"
#include "Core/Interactions/Tools/Tool.h"

namespace Furrow {

PackedEntity CarryService::GetCarryableEntity(PackedEntity carrier) const {
    const auto* hand = carrier.Find<Carrier>();
    return hand ? hand->Carryable : PackedEntity();
}

PackedEntity CarryService::GetCharacterEntity() const { return GetCarryableEntity(_character.Entity()); }

bool CarryService::CanSetNewCarryable(PackedEntity carrier) const {
    return !ToolUtils::AlreadyUsed(GetCarryableEntity(carrier));
}

bool CarryService::TrySetNewCarryable(PackedEntity carrier, PackedEntity carryable) {
    // Taking what is already in hand succeeds even while it is in use. It also has to return
    // before the drop below, which would mark a held product for destruction.
    if (GetCarryableEntity(carrier) == carryable) return true;
    if (!CanSetNewCarryable(carrier)) return false;
    DropCarryable(carrier);
    // The carrier must have a hand by now, though the queries above accept one without.
    carrier.Get<Carrier>().Carryable = carryable;
    carryable.GetOrCreate<CarrierReference>().Entity = carrier;
    return true;
}

bool CarryService::CanDropCarryable(PackedEntity carrier, bool byButton) const {
    const PackedEntity held = GetCarryableEntity(carrier);
    // Only a drop by button needs the mark on the thing; other drops need just that it is not in
    // use.
    return held.IsValid() && !ToolUtils::AlreadyUsed(held) && (!byButton || held.Has<CanBeDroppedByButton>());
}

void CarryService::TryDropCarryable(PackedEntity carrier, bool byButton) {
    if (CanDropCarryable(carrier, byButton)) DropCarryable(carrier);
}

// Does not ask whether a tool is in use; the Try methods check that beforehand.
void CarryService::DropCarryable(PackedEntity carrier) {
    auto* hand = carrier.Find<Carrier>();
    if (!hand) return;
    const PackedEntity held = std::exchange(hand->Carryable, {});
    held.Del<CarrierReference>();
    if (held.Has<Product>()) held.GetOrCreate<Destroy>();
}

} // namespace Furrow
