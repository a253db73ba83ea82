#pragma once

#include <string>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class Button;
class Image;
class Label;
} // namespace Ui
class AssetProvider;
class CharacterGameInventoryService;
struct BuildingShopItemInfo;

/// Whom the shop's cells are shown to.
struct BuildingShopCustomer {
    int Level;
    const CharacterGameInventoryService& Inventory;
    AssetProvider& Assets;
};

/// One item in the building shop's window. Its node takes the item's id as its name.
class BuildingShopItemCell final : public Component {
public:
    void SetItem(BuildingShopItemInfo& item);
    void UpdateView(const BuildingShopCustomer& customer);

    Signal<BuildingShopItemInfo&> OnBuy;

    void Fields(FieldVisitor& field) override;

private:
    std::string UnlockText() const;

    std::string _unlockOnNextLevelOffersCountTextFormat = "+ {0} at {1} level";
    std::string _firstUnlockOnNextLevelOffersCountTextFormat = "Unlock at {0} level";
    Ref<Ui::Label> _title;
    Ref<Ui::Label> _description;
    Ref<Ui::Image> _icon;
    Ref<Ui::Label> _priceText;
    Ref<Ui::Button> _buyButton;
    Ref<Ui::Label> _offerNumberText;
    Ref<Ui::Label> _unlockText;
    Ref<Node> _buyView;
    Ref<Node> _levelLockView;
    Ref<Node> _soldOutView;
    Ref<Node> _notSoldOutView;

    BuildingShopItemInfo* _item = nullptr;
    Subscription _click;
};

} // namespace Furrow
