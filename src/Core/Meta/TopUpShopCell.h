#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Button;
class Image;
class Label;
} // namespace Ui
struct TopUpShopItemInfo;

/// One offer in the top-up window. Any of its widgets may be left out.
class TopUpShopCell final : public Component {
public:
    using BuyCallback = std::function<void(const TopUpShopItemInfo&)>;

    /// The offer has to outlive the cell.
    void SetContent(const TopUpShopItemInfo& offer, std::string_view price, BuyCallback onBuy);
    void UpdateCoolDownView();
    const TopUpShopItemInfo* ItemInfo() const { return _itemInfo; }

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void OnDestroy() override { _clicks.Clear(); }
    void ShowTimer(int seconds);

    Ref<Ui::Label> _nameText;
    Ref<Ui::Label> _descriptionText;
    Ref<Ui::Label> _priceText;
    Ref<Ui::Image> _icon;
    Ref<Ui::Label> _timerText;
    /// "{0}" stands for the time left.
    std::string _adsReloadTimerTextFormat = "Available in";
    Ref<Ui::Button> _purchaseBuyButton;
    Ref<Ui::Button> _adsBuyButton;
    Ref<Node> _timerView;
    Ref<Node> _adsBuyButtonView;
    std::vector<Ref<Node>> _adsViews;
    std::vector<Ref<Node>> _purchaseViews;

    const TopUpShopItemInfo* _itemInfo = nullptr;
    BuyCallback _onBuy;
    std::optional<int> _shownSeconds;
    Subscriptions _clicks;
};

} // namespace Furrow
