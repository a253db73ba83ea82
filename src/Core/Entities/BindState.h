#pragma once

#include <type_traits>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Save/EntityState.h"

namespace Furrow {

/// Points the `State` of the entity's record at its saved state, which a new object gets here. Gives the record, or
/// null for an entity that has none or is not saved.
template <class Record>
Record* BindState(PackedEntity entity, EntityState* entityState) {
    Record* record = entityState ? entity.Find<Record>() : nullptr;
    if (record) record->State = &entityState->GetOrCreateState<std::remove_pointer_t<decltype(Record::State)>>();
    return record;
}

} // namespace Furrow
