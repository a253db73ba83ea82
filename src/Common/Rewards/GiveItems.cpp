/*
 * Gives, shows and describes a fixed item list, leaving the first two to the shared `ItemRewards`
 * functions.
 */
#include "Common/Rewards/GiveItems.h"

#include "Common/Rewards/ItemRewards.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// Only the first item speaks for the list here and in `Count`; an empty list gives "" and 0.
std::string GiveItems::ItemId(Di::Container&) const { return ItemDatas.empty() ? "" : ItemDatas.front().Id(); }

double GiveItems::Count() const { return ItemDatas.empty() ? 0 : ItemDatas.front().Count; }

void GiveItems::GiveReward(Di::Container& container, const RewardContext* context) const {
    ItemRewards::Give(ItemDatas, container, context);
}

std::optional<std::vector<RewardViewData>> GiveItems::GetViewDatas(Di::Container&) const {
    return ItemRewards::Views(ItemDatas);
}

std::string GiveItems::ToString() const {
    std::string text;
    // Each item is followed by a space, the last one included.
    for (const ItemData& item : ItemDatas) text += item.ToStringWithIcon("", false) + ' ';
    return text;
}

void GiveItems::Fields(FieldVisitor& field) { field("ItemDatas", ItemDatas); }

} // namespace Furrow
