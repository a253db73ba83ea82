/*
 * Names the fields of the cheats config, and of each cheat in it, for content.
 */
#include "Common/Cheats/CheatsSettings.h"

#include <algorithm>

#include "Common/Cheats/CheatCanvas.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void CheatItemData::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Rewards", Rewards);
    field("KeyCode", KeyCode);
    // A single null entry breaks this rule; an empty list meets it, as its count of nulls is 0.
    field.Require(std::count(Rewards.begin(), Rewards.end(), nullptr) == 0, "A reward must not be null");
}

void CheatsSettings::Fields(FieldVisitor& field) {
    field("CheatsDefine", CheatsDefine);
    field("Datas", Datas);
    field("CheatCanvasPrefab", CheatCanvasPrefab);
}

} // namespace Furrow
