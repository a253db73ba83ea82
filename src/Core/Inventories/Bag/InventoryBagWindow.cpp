/*
 * Shows the bag's items one tab at a time. SetContent stores the context and the tabs and selects
 * a tab, but the item cells are built only by the next UpdateView, which compares the selected tab
 * with the one it last built for. Construct has to come before Init, which passes the resolved
 * services on to the items panel.
 */
#include "Core/Inventories/Bag/InventoryBagWindow.h"

#include "Common/UI/CellList.h"
#include "Common/Utils/Helper.h"
#include "Core/Inventories/Bag/InventoryBagCells.h"
#include "Core/Inventories/Bag/InventoryBagItemsPanel.h"
#include "Core/Inventories/Bag/UseInventoryBagItemService.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void InventoryBagWindow::Construct(Di::Container& container) {
    _useItem = &container.Resolve<UseInventoryBagItemService>();
    _planting = &container.Resolve<PlantingGardenBedService>();
    _stocking = &container.Resolve<AddProductToStandService>();
}

void InventoryBagWindow::Start() {
    _exitClick = Helper::SafeOnClickAddListener(_exitButton, [this] { Hide(); });
}

void InventoryBagWindow::Init() {
    Helper::Clear(*_tabCellsHolder);
    _tabCells.clear();
    // The handler reads Context at the moment of the click, so a context that is replaced while
    // the window is open applies to the next pick.
    _itemsPanel->Init([this](const IInventoryBagItem& item) { _useItem->TryUse(&item, Context); }, *_planting,
                      *_stocking);
}

void InventoryBagWindow::SetContent(const InventoryBagTabs& tabs, const BagContext& context,
                                    std::optional<InventoryBagTabType> startTab) {
    Context = context;
    _itemsPanel->Context = context;
    _tabs = &tabs;
    // An empty optional differs from every tab type, None included, so the next UpdateView
    // rebuilds the cells even if the same tab is selected again.
    _previousTabType.reset();
    SetUpTabStrip();
    // With no tabs at all None is selected, and UpdateView then finds no entry and gives the panel
    // an empty list.
    SelectTabType(startTab.value_or(tabs.empty() ? InventoryBagTabType::None : tabs.front().first));
}

void InventoryBagWindow::SetUpTabStrip() {
    Helper::SafeSetActive(_tabsView.Get(), !Context);
    // The callback advances this iterator, so the first cell it sets up gets the first tab, the
    // second cell the second tab, and so on.
    auto tab = _tabs->begin();
    // The tabs never change, so cells are made either for all of them or for none.
    ResizeCellList(_tabCells, Context ? 0 : _tabs->size(), _tabCellPrefab, *_tabCellsHolder,
                   [&](InventoryBagTabCell& cell) {
                       cell.Init((tab++)->first, [this](InventoryBagTabType tabType) { SelectTabType(tabType); });
                   });
}

// Only marks the choice. The item list follows at the next UpdateView, for which TabTypeChanged is
// the signal.
void InventoryBagWindow::SelectTabType(InventoryBagTabType tabType) {
    _selectedTabType = tabType;
    for (const auto& cell : _tabCells) cell->SetSelected(cell->TabType() == tabType);
}

void InventoryBagWindow::UpdateView() {
    if (!TabTypeChanged()) return _itemsPanel->UpdateCells();
    const auto tab = _tabs->find(_selectedTabType);
    _itemsPanel->SetContent(tab == _tabs->end() ? std::vector<const InventoryBagItemInfo*>()
                                                : SortBagItems(tab->second, Context));
    _previousTabType = _selectedTabType;
}

InventoryBagItemsPanel& InventoryBagWindow::ItemsPanel() const { return *_itemsPanel; }

void InventoryBagWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("TabCellPrefab", _tabCellPrefab);
    field("TabCellsHolder", _tabCellsHolder);
    field("ItemsPanel", _itemsPanel);
    field("ExitButton", _exitButton);
    field("TabsView", _tabsView);
}

} // namespace Furrow
