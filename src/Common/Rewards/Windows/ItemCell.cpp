/*
 * Writes an item's icon and count into a label, and spreads the items of a reward list over a
 * fixed row of cells. The helper collects the items first and then hands them to the cells by
 * index, and each cell in use reads the inventory if it has to colour its count.
 */
#include "Common/Rewards/Windows/ItemCell.h"

#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Rewards/GiveItems.h"
#include "Common/Utils/Helper.h"
#include "Common/Utils/NumberFormatUtils.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

// Without the colour override the item formats itself and the inventory is not consulted. With it,
// owning 3 of 5 needed gives a coloured 3 followed by "/5" when the current count is shown, and
// otherwise just a coloured 5. Owning exactly the needed count takes the "has" colour.
void ItemCell::UpdateView(const ItemData& item, const InventoryService& inventory) {
    if (!_overrideColor) return _itemText->SetText(item.ToStringWithIcon(_separatorIconAndCount, false));
    const double owned = inventory.GetItemCount(item.Id());
    const std::string color = Text::ToHex(owned >= item.Count ? _hasItemColor : _notHasItemColor);
    const std::string needed = NumberFormatUtils::GetStringFromDouble(item.Count);
    const std::string count = _showCurrentItemCount ? fmt::format("<color=#{}>{}</color>/{}", color,
                                                                  NumberFormatUtils::GetStringFromDouble(owned), needed)
                                                    : fmt::format("<color=#{}>{}</color>", color, needed);
    _itemText->SetText(item.Config->GetIconString() + _separatorIconAndCount + count);
}

void ItemCell::Fields(FieldVisitor& field) {
    field("SeparatorIconAndCount", _separatorIconAndCount);
    field("ShowCurrentItemCount", _showCurrentItemCount);
    field("OverrideColor", _overrideColor);
    field("HasItemColor", _hasItemColor);
    field("NotHasItemColor", _notHasItemColor);
    field("ItemText", _itemText);
    field.Require(static_cast<bool>(_itemText), "ItemText must be set");
}

// Null rewards and those that are not `GiveItems` contribute nothing. Two rewards listing 2 and 1
// items fill the first three of five cells and hide the last two. Items beyond the last cell are
// not shown.
void UIRewardHelper::UpdateRewardItemCells(const std::vector<Ref<ItemCell>>& cells, const RewardList& rewards,
                                           const InventoryService& inventory) {
    std::vector<ItemData> items;
    for (const auto& reward : rewards) {
        const auto* listed = RewardHelper::TryGetRewardData<GiveItems>(reward.get());
        if (listed) items.insert(items.end(), listed->ItemDatas.begin(), listed->ItemDatas.end());
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Helper::SafeSetActive(cells[index].Get(), index < items.size());
        if (index < items.size()) cells[index]->UpdateView(items[index], inventory);
    }
}

} // namespace Furrow
