/*
 * Draws one seed of the shop and turns clicks on its two buttons into calls of the buy handler.
 * Init wires the buttons, SetContent points the cell at an info and writes the texts that stay
 * fixed for that seed, and UpdateView redraws what depends on level and money. The cell keeps a
 * pointer to the info, so new counts written there are picked up by the next UpdateView or click.
 * SetContent must therefore run before either of them.
 */
#include "Core/Harvests/SeedShops/SeedShopItemCell.h"

#include "Common/Inventories/Price.h"
#include "Common/Utils/Helper.h"
#include "Core/Harvests/GardenBeds/GardenBedType.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"
#include "Core/Harvests/SeedShops/ISeedShopItemConfig.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void SeedShopItemCell::Init(BuyHandler onBuy) {
    // This handler copies onBuy and the next one moves it, so their order matters. Both read _info
    // at the time of the click, which lets the cell be given another seed without new listeners.
    _clicks += Helper::SafeOnClickAddListener(_buySingleButton, [this, onBuy] { onBuy(*_info->Config, 1); });
    _clicks += Helper::SafeOnClickAddListener(_buyMultipleButton, [this, onBuy = std::move(onBuy)] {
        // The batch is never cut down to what the player can pay for: with a maximum of 1 the
        // button offers 2, and the click does nothing.
        if (_info->MaxPurchasedCount >= BatchCount()) onBuy(*_info->Config, BatchCount());
    });
}

void SeedShopItemCell::SetContent(const SeedShopItemInfo& info) {
    _info = &info;
    const ISeedShopItemConfig& seed = *info.Config;
    SceneNode().SetName(seed.Id());
    _titleText->SetText(seed.Title());
    _icon->SetSprite(seed.Sprite());
    _lockedLevelText->SetText(Text::Format(_lockedLevelTextFormat, seed.UnlockLevel()));
    _growthTimeText->SetText(Helper::AsTime(seed.GetGrowthTime(), "{0:00}:{1:00}"));
    _bedTypeText->SetText(EnumName(seed.GetGardenBedType()));
    _standTypeText->SetText(EnumName(seed.GetProductStandType()));
}

void SeedShopItemCell::UpdateView(int displayedLevel, const CharacterGameInventoryService& inventory,
                                  AssetProvider& assets) {
    // Reaching the exact unlock level is enough: level 5 opens a seed with UnlockLevel 5.
    const bool isUnlocked = displayedLevel >= _info->Config->UnlockLevel();
    Helper::SafeSetActive(_lockedViews, !isUnlocked);
    Helper::SafeSetActive(_unlockedViews, isUnlocked);
    _ownedCountText->SetText(Text::Format(_ownedCountTextFormat, _info->OwnedCount));
    _buyMultipleButtonText->SetText(Text::Format(_buyMultipleButtonTextFormat, BatchCount()));
    const Price& price = _info->Config->Price();
    _singlePriceText->SetText(price.ToStringWithColor(inventory, assets));
    _multiplePriceText->SetText(price.Times(BatchCount()).ToStringWithColor(inventory, assets));
}

int SeedShopItemCell::BatchCount() const {
    // Maximums of 0 and 1 both give 2, 7 gives 7, and 25 gives 10. The lower bound keeps the batch
    // button distinct from the single one.
    return Math::Clamp(_info->MaxPurchasedCount, 2, MAX_PURCHASE_QUANTITY_PER_TRANSACTION);
}

void SeedShopItemCell::Fields(FieldVisitor& field) {
    field("OwnedCountTextFormat", _ownedCountTextFormat);
    field("BuyMultipleButtonTextFormat", _buyMultipleButtonTextFormat);
    field("LockedLevelTextFormat", _lockedLevelTextFormat);
    field("TitleText", _titleText);
    field("Icon", _icon);
    field("GrowthTimeText", _growthTimeText);
    field("BedTypeText", _bedTypeText);
    field("StandTypeText", _standTypeText);
    field("OwnedCountText", _ownedCountText);
    field("BuyMultipleButtonText", _buyMultipleButtonText);
    field("SinglePriceText", _singlePriceText);
    field("MultiplePriceText", _multiplePriceText);
    field("BuySingleButton", _buySingleButton);
    field("BuyMultipleButton", _buyMultipleButton);
    field("LockedLevelText", _lockedLevelText);
    field("LockedViews", _lockedViews);
    field("UnlockedViews", _unlockedViews);
}

} // namespace Furrow
