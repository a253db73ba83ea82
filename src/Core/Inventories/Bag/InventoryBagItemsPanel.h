#pragma once

#include <functional>
#include <vector>

#include "Core/Inventories/Bag/InventoryBagItemInfo.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class AddProductToStandService;
class HorizontalScroller;
class InventoryBagItemCell;
class PlantingGardenBedService;

/// The cells of one tab of the bag, with a mark on the item that planting or stocking would use now.
class InventoryBagItemsPanel final : public Component {
public:
    BagContext Context;

    void Init(std::function<void(const IInventoryBagItem&)> onCellClick, PlantingGardenBedService& planting,
              AddProductToStandService& stocking);
    void SetContent(const std::vector<const InventoryBagItemInfo*>& sortedInfos);
    /// Follows the counts.
    void UpdateCells();
    /// Follows the choice.
    void DoUpdate();

    void Fields(FieldVisitor& field) override;

private:
    const IInventoryBagItem* SuggestedItem() const;
    void CenterOnSuggestedItem();

    Prefab<InventoryBagItemCell> _cellPrefab;
    Ref<Node> _container;
    Ref<HorizontalScroller> _scroller;
    /// Shows in place of the cells when there are none.
    Ref<Node> _emptyView;
    std::vector<Ref<InventoryBagItemCell>> _cells;
    std::function<void(const IInventoryBagItem&)> _onCellClick;
    PlantingGardenBedService* _planting = nullptr;
    AddProductToStandService* _stocking = nullptr;
};

} // namespace Furrow
