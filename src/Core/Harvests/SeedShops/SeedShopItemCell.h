#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Harvests/SeedShops/SeedShopItemInfo.h"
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

/// One seed in the shop's list, with a button to buy one and another for a batch.
class SeedShopItemCell final : public Component {
public:
    static constexpr int MAX_PURCHASE_QUANTITY_PER_TRANSACTION = 10;
    using BuyHandler = std::function<void(const ISeedShopItemConfig&, int count)>;

    void Init(BuyHandler onBuy);
    /// The info must outlive the cell.
    void SetContent(const SeedShopItemInfo& info);
    void UpdateView(int displayedLevel, const CharacterGameInventoryService& inventory, AssetProvider& assets);

    void Fields(FieldVisitor& field) override;

private:
    /// What the second button offers, whether or not the player can pay for it.
    int BatchCount() const;

    std::string _ownedCountTextFormat = "Owned : {0}";
    std::string _buyMultipleButtonTextFormat = "Buy x{0}";
    std::string _lockedLevelTextFormat = "Unlock at Level: {0}";
    Ref<Ui::Label> _titleText;
    Ref<Ui::Image> _icon;
    Ref<Ui::Label> _growthTimeText;
    Ref<Ui::Label> _bedTypeText;
    Ref<Ui::Label> _standTypeText;
    Ref<Ui::Label> _ownedCountText;
    Ref<Ui::Label> _buyMultipleButtonText;
    Ref<Ui::Label> _singlePriceText;
    Ref<Ui::Label> _multiplePriceText;
    Ref<Ui::Button> _buySingleButton;
    Ref<Ui::Button> _buyMultipleButton;
    Ref<Ui::Label> _lockedLevelText;
    std::vector<Ref<Node>> _lockedViews;
    std::vector<Ref<Node>> _unlockedViews;
    const SeedShopItemInfo* _info = nullptr;
    Subscriptions _clicks;
};

} // namespace Furrow
