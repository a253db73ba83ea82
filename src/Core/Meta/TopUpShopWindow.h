/*
 * Declares the shop popup, which builds its cells from a list of offers and hides itself on the
 * exit button.
 */
#pragma once

#include <span>

#include "Common/UI/UIComponent.h"
#include "Core/Meta/TopUpShopCell.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

/// The popup that lists the offers.
class TopUpShopWindow final : public UIComponent {
public:
    using PriceSource = std::function<std::string(const TopUpShopItemInfo&)>;

    /// The offers have to outlive the window.
    void SetContent(std::span<const TopUpShopItemInfo> offers, const PriceSource& priceOf,
                    const TopUpShopCell::BuyCallback& onBuy);
    // Has to be called repeatedly while the window is open, or the countdowns stand still.
    void UpdateCoolDownViews();

    bool IsPopup() const override { return true; }
    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    // The click handler captures this window, so it is let go along with it.
    void OnDestroy() override { _exitClick.Reset(); }

    Prefab<TopUpShopCell> _cellPrefab;
    Ref<Node> _cellsContainer;
    Ref<Ui::Button> _exitButton;
    // Refilled by each SetContent, in the order of the offers.
    std::vector<Ref<TopUpShopCell>> _cells;
    Subscription _exitClick;
};

} // namespace Furrow
