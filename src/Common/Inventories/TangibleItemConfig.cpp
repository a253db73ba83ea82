/*
 * Reads the title, icon, prefab and reward-cell fields on top of those of the base item.
 */
#include "Common/Inventories/TangibleItemConfig.h"

#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void TangibleItemConfig::Fields(FieldVisitor& field) {
    // Without this call the base fields would stay unread, with MaxSplitItemValue left at 1.
    ItemConfig::Fields(field);
    field("Title", _title);
    field("Sprite", _sprite);
    field("Prefab", _prefab);
    field("HintDescription", _hintDescription);
    field("HintTitleColor", _hintTitleColor);
    field("RewardCellPrefab", _rewardCellPrefab);
}

} // namespace Furrow
