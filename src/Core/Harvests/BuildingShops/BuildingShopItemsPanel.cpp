/*
 * Fits the list of cells to the items and passes each cell's purchase signal on as the panel's
 * own. `Init` empties the container, the list and the subscriptions together, and belongs before
 * the first `SetContent`.
 */
#include "Core/Harvests/BuildingShops/BuildingShopItemsPanel.h"

#include "Common/UI/CellList.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void BuildingShopItemsPanel::Init() {
    Helper::Clear(*_container);
    _cells.clear();
    _clicks.Clear();
}

void BuildingShopItemsPanel::SetContent(std::span<BuildingShopItemInfo* const> items,
                                        const BuildingShopCustomer& customer) {
    ResizeCellList(_cells, items.size(), _cellPrefab, *_container, [this](BuildingShopItemCell& cell) {
        // The item comes with the signal, not from the capture, so the link stays right when
        // `SetItem` gives the cell another item.
        _clicks += cell.OnBuy.Connect([this](BuildingShopItemInfo& item) { OnBuy.Raise(item); });
    });
    for (std::size_t index = 0; index < items.size(); ++index) _cells[index]->SetItem(*items[index]);
    UpdateView(customer);
}

void BuildingShopItemsPanel::UpdateView(const BuildingShopCustomer& customer) {
    for (const auto& cell : _cells) cell->UpdateView(customer);
}

void BuildingShopItemsPanel::Fields(FieldVisitor& field) {
    field("CellPrefab", _cellPrefab);
    field("Container", _container);
}

} // namespace Furrow
