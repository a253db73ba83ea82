/*
 * Fills the shop popup with a cell for each offer, in the order given, and passes cooldown updates
 * on to them.
 */
#include "Core/Meta/TopUpShopWindow.h"

#include "Common/Utils/Helper.h"
#include "Core/Meta/TopUpShopItemInfo.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void TopUpShopWindow::SetContent(std::span<const TopUpShopItemInfo> offers, const PriceSource& priceOf,
                                 const TopUpShopCell::BuyCallback& onBuy) {
    // The old cells go first, so that setting the content again replaces the list instead of
    // adding to it.
    Helper::Clear(*_cellsContainer);
    _cells.clear();
    for (const TopUpShopItemInfo& offer : offers) {
        // Each cell keeps a pointer into the span's elements, so they must stay in place while it
        // lives.
        _cells.emplace_back(Instantiate(_cellPrefab, _cellsContainer.Get()))->SetContent(offer, priceOf(offer), onBuy);
    }
}

void TopUpShopWindow::UpdateCoolDownViews() {
    for (const Ref<TopUpShopCell>& cell : _cells) {
        if (cell) cell->UpdateCoolDownView();
    }
}

void TopUpShopWindow::Start() {
    _exitClick = Helper::SafeOnClickAddListener(_exitButton, [this] { Hide(); });
}

void TopUpShopWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("CellPrefab", _cellPrefab);
    field("CellsContainer", _cellsContainer);
    field("ExitButton", _exitButton);
}

} // namespace Furrow
