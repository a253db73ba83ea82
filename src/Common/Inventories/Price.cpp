/*
 * Scales a price, works out how often the player can pay it, and writes it as text. The three text
 * forms share one joiner and differ only in the function that describes each item. The coloured
 * forms ask the inventory about each item and take their colours from the inventory settings.
 */
#include "Common/Inventories/Price.h"

#include <algorithm>
#include <limits>

#include "Common/GameSettings.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Utils/Helper.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

template <class Describe>
std::string JoinPricePieces(const std::vector<ItemData>& items, Describe describe) {
    std::string text;
    for (const ItemData& item : items) {
        // Compares addresses, not values, so two equal items still get a space between them.
        if (&item != &items.front()) text += ' ';
        text += describe(item);
    }
    return text;
}

// What is shown and what is judged come in separately: the held/needed form shows the held count
// but colours it by whether the needed one is met.
std::string ColoredPricePiece(const ItemData& shown, bool isEnough, AssetProvider& assets) {
    const InventorySettings& settings = *assets.Settings().InventorySettings;
    return Helper::AddColor(shown.ToStringWithIcon("", false),
                            isEnough ? settings.EnoughItemsPriceColor : settings.NotEnoughItemsPriceColor);
}

} // namespace

Price Price::Times(int factor) const {
    Price total = *this;
    // A count of 3 with factor 4 becomes 12 in the copy, while this price keeps its 3.
    for (ItemData& item : total._itemDatas) item.Count *= factor;
    return total;
}

int Price::GetMaxPossiblePurchases(const CharacterGameInventoryService& inventory) const {
    int purchases = std::numeric_limits<int>::max();
    for (const ItemData& item : _itemDatas) {
        // An item that costs nothing sets no limit, and its count could not be divided by.
        if (item.Count == 0) continue;
        // The scarcest item decides: holding 10 and 4 against a price of 3 and 2 gives about 3.3
        // and 2, so 2 purchases.
        purchases = std::min(purchases, Math::ToInt(inventory.GetItemCount(item.Id()) / item.Count));
    }
    return purchases;
}

std::string Price::GetPriceText() const {
    return JoinPricePieces(_itemDatas, [](const ItemData& item) { return item.ToStringWithIcon("", false); });
}

std::string Price::ToStringWithColor(const CharacterGameInventoryService& inventory, AssetProvider& assets) const {
    return JoinPricePieces(
        _itemDatas, [&](const ItemData& item) { return ColoredPricePiece(item, inventory.HasEnough(item), assets); });
}

std::string Price::ToStringWithCurrentValueAndColor(const CharacterGameInventoryService& inventory,
                                                    AssetProvider& assets) const {
    return JoinPricePieces(_itemDatas, [&](const ItemData& item) {
        const ItemData held{item.Config, inventory.GetItemCount(item.Id())};
        // Only the held part carries the icon and the colour; the needed count follows as a bare
        // number.
        return Text::Format("{0}/{1}", ColoredPricePiece(held, inventory.HasEnough(item), assets), item.Count);
    });
}

void Price::Read(const ValueReader& reader) { Codec<std::vector<ItemData>>::Read(reader, _itemDatas); }

} // namespace Furrow
