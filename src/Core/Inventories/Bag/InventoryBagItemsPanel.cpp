/*
 * Fills one tab of the bag with cells and marks the item that planting or stocking would pick.
 * Init comes first, as it supplies the click handler and the services. Context has to be set
 * before SetContent, which assigns the items, updates which cells show and then scrolls to the
 * suggested one. After that, UpdateCells refreshes counts and visibility, while DoUpdate only
 * moves the mark.
 */
#include "Core/Inventories/Bag/InventoryBagItemsPanel.h"

#include <algorithm>

#include "Common/UI/CellList.h"
#include "Common/UI/Widgets/HorizontalScroller.h"
#include "Common/Utils/Helper.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Inventories/Bag/InventoryBagCells.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {

void InventoryBagItemsPanel::Init(std::function<void(const IInventoryBagItem&)> onCellClick,
                                  PlantingGardenBedService& planting, AddProductToStandService& stocking) {
    _onCellClick = std::move(onCellClick);
    _planting = &planting;
    _stocking = &stocking;
    // The container and the list are emptied together, so that no entry refers to a removed cell.
    Helper::Clear(*_container);
    _cells.clear();
    if (_scroller) _scroller->Initialize();
}

void InventoryBagItemsPanel::SetContent(const std::vector<const InventoryBagItemInfo*>& sortedInfos) {
    ResizeCellList(_cells, sortedInfos.size(), _cellPrefab, *_container,
                   [this](auto& cell) { cell.Init(_onCellClick); });
    // Each cell takes the info at its own index, so the resize above must leave as many cells as
    // there are infos.
    for (std::size_t index = 0; index < _cells.size(); ++index) _cells[index]->SetItemInfo(*sortedInfos[index]);
    // The width of the first cell stands for all of them, and an empty tab has none to measure.
    if (_scroller && !_cells.empty())
        _scroller->SetItemWidth(Ui::RectTransform::Of(_cells.front()->SceneNode()).SizeDelta().x);
    // Must run before the centering, which counts the cells that are active.
    UpdateCells();
    if (_scroller) CenterOnSuggestedItem();
}

void InventoryBagItemsPanel::UpdateCells() {
    int shownCount = 0;
    for (const auto& cell : _cells) {
        cell->UpdateView(Context);
        shownCount += cell->SceneNode().ActiveSelf();
    }
    // Hidden cells keep their place in the list but are not counted for the scroller.
    if (_scroller) _scroller->SetTotalItems(shownCount);
    Helper::SafeSetActive(_emptyView.Get(), shownCount == 0);
}

void InventoryBagItemsPanel::DoUpdate() {
    const IInventoryBagItem* suggested = SuggestedItem();
    // Items are compared by address. Without a context the suggestion is null, which no cell's
    // item is, so every mark goes off.
    for (const auto& cell : _cells) cell->SetSelected(cell->ItemInfo()->Data == suggested);
}

const IInventoryBagItem* InventoryBagItemsPanel::SuggestedItem() const {
    if (!Context) return nullptr;
    // A bed type takes precedence if a context should have both.
    if (Context->TargetGardenBedType) return _planting->GetPlantConfig(*Context->TargetGardenBedType);
    if (Context->TargetProductStandType) return _stocking->GetProductConfig(*Context->TargetProductStandType);
    return nullptr;
}

void InventoryBagItemsPanel::CenterOnSuggestedItem() {
    const IInventoryBagItem* suggested = SuggestedItem();
    const auto found = std::find_if(_cells.begin(), _cells.end(),
                                    [&](const auto& cell) { return cell->ItemInfo()->Data == suggested; });
    const auto isShown = [](const auto& cell) { return cell->SceneNode().ActiveSelf(); };
    // The scroller's index skips hidden cells. If six cells precede the suggested one and two of
    // them are hidden, its place is 4. With five visible items the start is 4 - 2 = 2, which puts
    // it in the middle of 2 to 6.
    const int place = found == _cells.end() ? -1 : static_cast<int>(std::count_if(_cells.begin(), found, isShown));
    _scroller->SetStartIndex(place - _scroller->VisibleItemsCount() / 2);
}

void InventoryBagItemsPanel::Fields(FieldVisitor& field) {
    field("CellPrefab", _cellPrefab);
    field("Container", _container);
    field("Scroller", _scroller);
    field("EmptyView", _emptyView);
}

} // namespace Furrow
