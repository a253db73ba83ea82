/*
 * Keeps a list of cells as long as the list of infos and passes content and redraws on to them.
 * Init must come first, because cells receive the stored buy handler when SetContent sets them up.
 */
#include "Core/Harvests/SeedShops/SeedShopItemsPanel.h"

#include "Common/UI/CellList.h"
#include "Common/Utils/Helper.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void SeedShopItemsPanel::Init(SeedShopItemCell::BuyHandler onBuy) {
    _onBuy = std::move(onBuy);
    Helper::Clear(*_container);
    // The container's children were just cleared, so the references to the old cells have to go
    // too.
    _cells.clear();
}

void SeedShopItemsPanel::SetContent(const std::vector<SeedShopItemInfo>& infos) {
    // Resizing comes before the loop, which indexes _cells by the position of each info.
    ResizeCellList(_cells, infos.size(), _cellPrefab, *_container, [this](auto& cell) { cell.Init(_onBuy); });
    for (std::size_t index = 0; index < infos.size(); ++index) _cells[index]->SetContent(infos[index]);
}

void SeedShopItemsPanel::UpdateView(const ProxyLevelService& levels, const CharacterGameInventoryService& inventory,
                                    AssetProvider& assets) {
    for (const auto& cell : _cells) cell->UpdateView(levels.DisplayCurrentLevel(), inventory, assets);
}

void SeedShopItemsPanel::Fields(FieldVisitor& field) {
    field("CellPrefab", _cellPrefab);
    field("Container", _container);
}

} // namespace Furrow
