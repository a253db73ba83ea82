#pragma once

#include "Common/UI/UIComponent.h"
#include "Core/Inventories/Bag/InventoryBagItemInfo.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

namespace Ui {
class Button;
} // namespace Ui
class AddProductToStandService;
class InventoryBagItemsPanel;
class InventoryBagTabCell;
class PlantingGardenBedService;
class UseInventoryBagItemService;

/// Lists the player's seeds and products. It is no popup: the player walks and aims while it is open.
class InventoryBagWindow final : public UIComponent, public Di::IInjectable {
public:
    BagContext Context;

    bool IsPopup() const override { return false; }
    void Construct(Di::Container& container) override;

    void Init();
    /// The tabs must outlive the window.
    void SetContent(const InventoryBagTabs& tabs, const BagContext& context,
                    std::optional<InventoryBagTabType> startTab);
    void SelectTabType(InventoryBagTabType tabType);
    bool TabTypeChanged() const { return _selectedTabType != _previousTabType; }
    void UpdateView();
    InventoryBagItemsPanel& ItemsPanel() const;

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void SetUpTabStrip();

    Prefab<InventoryBagTabCell> _tabCellPrefab;
    Ref<Node> _tabCellsHolder;
    Ref<InventoryBagItemsPanel> _itemsPanel;
    Ref<Ui::Button> _exitButton;
    Ref<Node> _tabsView;
    std::vector<Ref<InventoryBagTabCell>> _tabCells;
    UseInventoryBagItemService* _useItem = nullptr;
    PlantingGardenBedService* _planting = nullptr;
    AddProductToStandService* _stocking = nullptr;
    const InventoryBagTabs* _tabs = nullptr;
    InventoryBagTabType _selectedTabType = InventoryBagTabType::None;
    /// The tab that the cells were last made for.
    std::optional<InventoryBagTabType> _previousTabType;
    Subscription _exitClick;
};

} // namespace Furrow
