/*
 * Shows one offer and passes clicks on it to the callback it was given. The offer's buy type
 * decides between the price widgets and the ad widgets, and for an ad offer the cooldown then
 * swaps the timer with the buy button. The cooldown moves on only when the update method is called
 * again, since the cell has no tick of its own.
 */
#include "Core/Meta/TopUpShopCell.h"

#include "Common/Utils/Helper.h"
#include "Core/Meta/TopUpShopItemInfo.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

// Can be called again to show another offer, as the pointer and the callback are simply replaced.
// The cell keeps the address of the offer, not a copy.
void TopUpShopCell::SetContent(const TopUpShopItemInfo& offer, std::string_view price, BuyCallback onBuy) {
    _itemInfo = &offer;
    _onBuy = std::move(onBuy);
    const TopUpShopItemData& data = *offer.Data;
    SceneNode().SetName(data.Id);
    if (_nameText) _nameText->SetText(data.Title);
    if (_descriptionText) _descriptionText->SetText(data.Description);
    if (_icon) _icon->SetSprite(data.Icon);
    if (_priceText && data.ShowPurchaseSettings()) _priceText->SetText(price);
    Helper::SafeSetActive(_adsViews, data.ShowAdsSettings());
    Helper::SafeSetActive(_purchaseViews, data.ShowPurchaseSettings());
    UpdateCoolDownView();
}

// Does nothing before the content is set, or for a store offer, whose ad views are hidden as a
// group.
void TopUpShopCell::UpdateCoolDownView() {
    if (!_itemInfo || !_itemInfo->Data->ShowAdsSettings()) return;
    const float secondsLeft = _itemInfo->CoolDownSecondsLeft();
    ShowTimer(Math::ToInt(secondsLeft));
    Helper::SafeSetActive(_timerView.Get(), secondsLeft > 0);
    Helper::SafeSetActive(_adsBuyButtonView.Get(), secondsLeft <= 0);
}

void TopUpShopCell::ShowTimer(int seconds) {
    // Sets the text only when the whole second changes. The empty optional differs from every
    // number, so the first call always gets through, even with 0.
    if (!_timerText || std::exchange(_shownSeconds, seconds) == seconds) return;
    // Minutes are not split into hours: 3725 seconds shows as 62:05, and a full hour as 60:00.
    const std::string time = Text::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    _timerText->SetText(Text::Format(_adsReloadTimerTextFormat, time));
}

void TopUpShopCell::Start() {
    // The offer and callback are read at the click, so content set after the start is used too,
    // and a click before that is ignored.
    const auto buy = [this] {
        if (_itemInfo && _onBuy) _onBuy(*_itemInfo);
    };
    _clicks += Helper::SafeOnClickAddListener(_purchaseBuyButton, buy);
    // One button may serve for both, and must not buy twice.
    if (_adsBuyButton.Get() != _purchaseBuyButton.Get()) _clicks += Helper::SafeOnClickAddListener(_adsBuyButton, buy);
}

void TopUpShopCell::Fields(FieldVisitor& field) {
    field("NameText", _nameText);
    field("DescriptionText", _descriptionText);
    field("PriceText", _priceText);
    field("Icon", _icon);
    field("TimerText", _timerText);
    field("AdsReloadTimerTextFormat", _adsReloadTimerTextFormat);
    field("PurchaseBuyButton", _purchaseBuyButton);
    field("AdsBuyButton", _adsBuyButton);
    field("TimerView", _timerView);
    field("AdsBuyButtonView", _adsBuyButtonView);
    field("AdsViews", _adsViews);
    field("PurchaseViews", _purchaseViews);
}

} // namespace Furrow
