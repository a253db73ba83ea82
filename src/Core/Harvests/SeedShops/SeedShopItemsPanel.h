/*
 * Holds the shop's cells and the buy handler they share; Init empties the panel, SetContent fills
 * it and UpdateView redraws it.
 */
#pragma once

#include "Core/Harvests/SeedShops/SeedShopItemCell.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class ProxyLevelService;

/// A cell for each seed on sale.
class SeedShopItemsPanel final : public Component {
public:
    void Init(SeedShopItemCell::BuyHandler onBuy);
    // Cells keep pointers to the elements, so the vector must neither die nor reallocate while
    // they are in use.
    void SetContent(const std::vector<SeedShopItemInfo>& infos);
    void UpdateView(const ProxyLevelService& levels, const CharacterGameInventoryService& inventory,
                    AssetProvider& assets);

    void Fields(FieldVisitor& field) override;

private:
    Prefab<SeedShopItemCell> _cellPrefab;
    Ref<Node> _container;
    std::vector<Ref<SeedShopItemCell>> _cells;
    SeedShopItemCell::BuyHandler _onBuy;
};

} // namespace Furrow
