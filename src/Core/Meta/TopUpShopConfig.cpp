/*
 * Reads the shop's offers from content and checks each one. The id has to be there because the
 * cell names its node by it and the ad request carries it.
 */
#include "Core/Meta/TopUpShopConfig.h"

#include <algorithm>

#include "Common/Purchases/PurchaseConfig.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void TopUpShopItemData::Fields(FieldVisitor& field) {
    field("Id", Id);
    field("Title", Title);
    field("Description", Description);
    field("Icon", Icon);
    field("BuyType", BuyType);
    field("PurchaseConfig", PurchaseConfig);
    field("Rewards", _rewards);
    field("AdsReloadTime", AdsReloadTime);
    field.Require(!Id.empty(), "An offer needs an Id");
    // The rewards are later handed on as a whole list with no check for null, so it is made here.
    field.Require(std::count(_rewards.begin(), _rewards.end(), nullptr) == 0, "A reward must not be null");
}

void TopUpShopConfig::Fields(FieldVisitor& field) { field("ShopItems", ShopItems); }

} // namespace Furrow
