#pragma once

#include <string>
#include <vector>

#include "Common/Rewards/RewardData.h"

namespace Furrow {

namespace Ui {
class Label;
}
class InventoryService;
struct ItemData;

/// An item's icon and count, which can be coloured by whether the player has that many.
class ItemCell final : public Component {
public:
    void UpdateView(const ItemData& item, const InventoryService& inventory);

    void Fields(FieldVisitor& field) override;

private:
    std::string _separatorIconAndCount;
    bool _showCurrentItemCount = false;
    bool _overrideColor = false;
    Color _hasItemColor;
    Color _notHasItemColor{1, 0, 0, 1};
    Ref<Ui::Label> _itemText;
};

namespace UIRewardHelper {

/// Gives each cell one of the rewards' listed items, and hides the cells that are left over.
void UpdateRewardItemCells(const std::vector<Ref<ItemCell>>& cells, const RewardList& rewards,
                           const InventoryService& inventory);

} // namespace UIRewardHelper
} // namespace Furrow
