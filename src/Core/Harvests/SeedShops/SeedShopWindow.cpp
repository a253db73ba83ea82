/*
 * Connects the shop's widgets to its services: purchases go from a cell through the panel to
 * SeedShopService, and redraws go the other way with level, inventory and assets. Construct has to
 * run before SetContent, which redraws at once through the resolved pointers.
 */
#include "Core/Harvests/SeedShops/SeedShopWindow.h"

#include "Common/Utils/Helper.h"
#include "Core/Harvests/SeedShops/SeedShopItemsPanel.h"
#include "Core/Harvests/SeedShops/SeedShopService.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void SeedShopWindow::Construct(Di::Container& container) {
    _shop = &container.Resolve<SeedShopService>();
    _levels = &container.Resolve<ProxyLevelService>();
    _inventory = &container.Resolve<CharacterGameInventoryService>();
    _assets = &container.Resolve<AssetProvider>();
}

void SeedShopWindow::Init() {
    _exitClick = Helper::SafeOnClickAddListener(_exitButton, [this] { Hide(); });
    // The handler reads _shop when a seed is bought, not when it is wired. It captures this, so
    // the window must outlive the panel's use of it.
    _itemsPanel->Init([this](const ISeedShopItemConfig& seed, int count) { _shop->BuyItem(seed, count); });
}

void SeedShopWindow::SetContent(const std::vector<SeedShopItemInfo>& infos) {
    _itemsPanel->SetContent(infos);
    UpdateView();
}

void SeedShopWindow::UpdateView() { _itemsPanel->UpdateView(*_levels, *_inventory, *_assets); }

void SeedShopWindow::Fields(FieldVisitor& field) {
    UIComponent::Fields(field);
    field("ItemsPanel", _itemsPanel);
    field("ExitButton", _exitButton);
}

} // namespace Furrow
