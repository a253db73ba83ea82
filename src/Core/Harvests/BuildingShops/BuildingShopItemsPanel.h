/*
 * Stands between the window and the cells: items and customer go down, purchases come up through
 * `OnBuy`. `SetContent` rebinds the cells and refreshes them, while `UpdateView` only refreshes
 * those already bound, for a change in level or inventory.
 */
#pragma once

#include <span>
#include <vector>

#include "Core/Harvests/BuildingShops/BuildingShopItemCell.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

/// Keeps one cell for each of the shop's items.
class BuildingShopItemsPanel final : public Component {
public:
    void Init();
    void SetContent(std::span<BuildingShopItemInfo* const> items, const BuildingShopCustomer& customer);
    void UpdateView(const BuildingShopCustomer& customer);

    Signal<BuildingShopItemInfo&> OnBuy;

    void Fields(FieldVisitor& field) override;

private:
    Prefab<BuildingShopItemCell> _cellPrefab;
    Ref<Node> _container;
    std::vector<Ref<BuildingShopItemCell>> _cells;
    Subscriptions _clicks;
};

} // namespace Furrow
