/*
 * Connects the shop's item panel to the player's level, inventory and the placement mode.
 * `Construct` has to run before content is set, since the customer is built from the services it
 * resolves, and `Init` links the panel's purchases to `Buy`. A purchase that passes its checks
 * starts placement and closes the window; nothing is withdrawn here.
 */
#include "Core/Harvests/BuildingShops/BuildingShopWindow.h"

#include "Common/Utils/Helper.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemInfo.h"
#include "Core/Harvests/BuildingShops/BuildingShopItemsPanel.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void BuildingShopWindow::Construct(Di::Container& container) {
    _assets = &container.Resolve<AssetProvider>();
    _inventory = &container.Resolve<CharacterGameInventoryService>();
    _levels = &container.Resolve<ProxyLevelService>();
    _placement = &container.Resolve<ObjectPlacementModeService>();
}

void BuildingShopWindow::Init() {
    _itemsPanel->Init();
    _buy = _itemsPanel->OnBuy.Connect([this](BuildingShopItemInfo& item) { Buy(item); });
    _edit = Helper::SafeOnClickAddListener(_editButton, [this] { Hide(); });
}

void BuildingShopWindow::SetContent(std::span<BuildingShopItemInfo* const> items) {
    _itemsPanel->SetContent(items, Customer());
}

void BuildingShopWindow::UpdateView() { _itemsPanel->UpdateView(Customer()); }

void BuildingShopWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("ItemsPanel", _itemsPanel);
    field("EditButton", _editButton);
}

// Built anew for each refresh, so that the cells see the present level.
BuildingShopCustomer BuildingShopWindow::Customer() const {
    return {_levels->DisplayCurrentLevel(), *_inventory, *_assets};
}

void BuildingShopWindow::Buy(BuildingShopItemInfo& item) {
    const BuildingShopItemOfferData* offer = item.TryGetCurrentOffer();
    // Checked again at the click, since the cells show the state of their last refresh. A refused
    // purchase leaves the window open.
    if (!offer || _levels->DisplayCurrentLevel() < offer->UnlockLevel) return;
    if (!_inventory->HasEnough(offer->Price.ItemDatas())) return;
    // Only an item whose config can be placed starts the placement mode, which also receives the
    // item's info.
    if (const auto* placeable = dynamic_cast<const IPlaceableObjectConfig*>(item.Config)) {
        _placement->StartPlaceObjectMode(*placeable, item);
    }
    Hide();
}

} // namespace Furrow
