/*
 * Declares the popup that lists the shop's items and turns a purchase into the start of a
 * placement. BuildingShopWindowService calls Init and then SetContent on opening; while the window
 * stays open it sends either a newly sorted list or a plain UpdateView.
 */
#pragma once

#include <span>

#include "Common/UI/UIComponent.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

namespace Ui {
class Button;
}
class AssetProvider;
class BuildingShopItemsPanel;
class CharacterGameInventoryService;
class ObjectPlacementModeService;
class ProxyLevelService;
struct BuildingShopCustomer;
struct BuildingShopItemInfo;

/// Buying here only starts a placement: the price is paid when the object is put down.
class BuildingShopWindow final : public UIComponent, public Di::IInjectable {
public:
    void Construct(Di::Container& container) override;
    void Init();
    // The caller passes a temporary array, so the span is valid only during the call; the items it
    // points to live on in the service.
    void SetContent(std::span<BuildingShopItemInfo* const> items);
    void UpdateView();

    bool IsPopup() const override { return true; }
    void Fields(FieldVisitor& field) override;

private:
    BuildingShopCustomer Customer() const;
    void Buy(BuildingShopItemInfo& item);

    Ref<BuildingShopItemsPanel> _itemsPanel;
    Ref<Ui::Button> _editButton;

    AssetProvider* _assets = nullptr;
    CharacterGameInventoryService* _inventory = nullptr;
    ProxyLevelService* _levels = nullptr;
    ObjectPlacementModeService* _placement = nullptr;
    Subscription _buy;
    Subscription _edit;
};

} // namespace Furrow
