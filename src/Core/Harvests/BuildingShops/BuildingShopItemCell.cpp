/*
 * Shows one shop item and reports clicks on its buy button. `SetItem` binds the cell and fills in
 * what depends on the config alone; `UpdateView` then picks one of three looks, sold out, locked
 * by level or for sale, from the item's current tier and the customer. `SetItem` must come first,
 * as `UpdateView` reads the bound item without a null check.
 */
#include "Core/Harvests/BuildingShops/BuildingShopItemCell.h"

#include "Common/Utils/Helper.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void BuildingShopItemCell::SetItem(BuildingShopItemInfo& item) {
    // The cell keeps a pointer only, so the item must outlive its use here.
    _item = &item;
    _click = Helper::SafeOnClickAddListener(_buyButton, [this] { OnBuy.Raise(*_item); });
    SceneNode().SetName(item.Config->Id());
    _title->SetText(item.Config->Title());
    _description->SetText(item.Config->Description());
    _icon->SetSprite(item.Config->Sprite());
}

void BuildingShopItemCell::UpdateView(const BuildingShopCustomer& customer) {
    const BuildingShopItemOfferData* offer = _item->TryGetCurrentOffer();
    const bool isLocked = offer && customer.Level < offer->UnlockLevel;
    Helper::SafeSetActive(_soldOutView, !offer);
    Helper::SafeSetActive(_notSoldOutView, offer != nullptr);
    Helper::SafeSetActive(_levelLockView, isLocked);
    Helper::SafeSetActive(_buyView, offer && !isLocked);
    if (!offer) return;

    const int available = _item->CalculateTotalAvailableInstances(customer.Level);
    // The map's own objects count on both sides. With 1 on the map, 2 bought, and tiers of 2 at
    // level 1 and 3 at level 5, a level 3 player sees 3/3. The clamp keeps the first number from
    // passing the second.
    const int owned = Math::Clamp(_item->BoughtCount() + _item->InitialMapObjectsCount, 0, available);
    _offerNumberText->SetText(Text::Format("{0}/{1}", owned, available));
    if (isLocked) {
        _unlockText->SetText(UnlockText());
    } else {
        _priceText->SetText(offer->Price.ToStringWithColor(customer.Inventory, customer.Assets));
    }
}

// Called only for a locked item, so the current tier is not null.
std::string BuildingShopItemCell::UnlockText() const {
    const auto& offers = _item->Config->Offers();
    const BuildingShopItemOfferData* offer = _item->TryGetCurrentOffer();
    const int level = offer->UnlockLevel;
    if (offer == &offers.front()) return Text::Format(_firstUnlockOnNextLevelOffersCountTextFormat, level);
    int count = 0;
    // Neighbouring tiers that open at the same level are announced as one: tiers of 3 and 1, both
    // at level 5, give "+ 4 at 5 level" with the default text. The walk stops at the first tier
    // with another level.
    for (; offer <= &offers.back() && offer->UnlockLevel == level; ++offer) count += offer->InstanceCount;
    return Text::Format(_unlockOnNextLevelOffersCountTextFormat, count, level);
}

void BuildingShopItemCell::Fields(FieldVisitor& field) {
    field("UnlockOnNextLevelOffersCountTextFormat", _unlockOnNextLevelOffersCountTextFormat);
    field("FirstUnlockOnNextLevelOffersCountTextFormat", _firstUnlockOnNextLevelOffersCountTextFormat);
    field("Title", _title);
    field("Description", _description);
    field("Icon", _icon);
    field("PriceText", _priceText);
    field("BuyButton", _buyButton);
    field("OfferNumberText", _offerNumberText);
    field("UnlockText", _unlockText);
    field("BuyView", _buyView);
    field("LevelLockView", _levelLockView);
    field("SoldOutView", _soldOutView);
    field("NotSoldOutView", _notSoldOutView);
}

} // namespace Furrow
