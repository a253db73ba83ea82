#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/Inventories/ItemData.h"

namespace Furrow {

class AssetProvider;
class CharacterGameInventoryService;

/// The items to pay for something. In content it is the list of them: `[["Items/Currencies/coin", 3]]`.
class Price {
public:
    Price() = default;
    explicit Price(std::vector<ItemData> itemDatas) : _itemDatas(std::move(itemDatas)) {}

    const std::vector<ItemData>& ItemDatas() const { return _itemDatas; }
    /// The count of the first item, by which prices are ranked; 0 for an empty price.
    double FirstCount() const { return _itemDatas.empty() ? 0 : _itemDatas.front().Count; }
    Price Times(int factor) const;

    /// How many times the player can pay it; the largest int when nothing is asked.
    int GetMaxPossiblePurchases(const CharacterGameInventoryService& inventory) const;

    std::string GetPriceText() const;
    /// Each item is coloured by whether the player has enough of it.
    std::string ToStringWithColor(const CharacterGameInventoryService& inventory, AssetProvider& assets) const;
    /// "held/needed" for each item.
    std::string ToStringWithCurrentValueAndColor(const CharacterGameInventoryService& inventory,
                                                 AssetProvider& assets) const;

    void Read(const ValueReader& reader);

private:
    std::vector<ItemData> _itemDatas;
};

} // namespace Furrow
