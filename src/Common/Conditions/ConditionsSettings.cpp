/*
 * Finds a shared condition by its key; the map keeps ownership of what is returned.
 */
#include "Common/Conditions/ConditionsSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

const Condition* ConditionsSettings::GetCondition(const ConditionDataType& type) const {
    const auto found = ConditionByTypeIds.find(type.Value());
    // An empty key gives null even if the map has an entry under it.
    return type.Value().empty() || found == ConditionByTypeIds.end() ? nullptr : found->second.get();
}

void ConditionsSettings::Fields(FieldVisitor& field) { field("ConditionByTypeIds", ConditionByTypeIds); }

} // namespace Furrow
