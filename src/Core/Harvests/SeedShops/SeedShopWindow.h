/*
 * Declares the seed popup, which is used in a fixed order: Construct, Init, SetContent, and then
 * UpdateView whenever counts or level may have changed.
 */
#pragma once

#include "Common/UI/UIComponent.h"
#include "Core/Harvests/SeedShops/SeedShopItemInfo.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

namespace Ui {
class Button;
} // namespace Ui
class AssetProvider;
class CharacterGameInventoryService;
class ProxyLevelService;
class SeedShopItemsPanel;
class SeedShopService;

/// The popup in which seeds are bought.
class SeedShopWindow final : public UIComponent, public Di::IInjectable {
public:
    bool IsPopup() const override { return true; }
    void Construct(Di::Container& container) override;

    // Empties the item panel as well, so SetContent has to follow before there are seeds to see.
    void Init();
    /// The infos must outlive the window.
    void SetContent(const std::vector<SeedShopItemInfo>& infos);
    // Redraws from the infos given earlier; their counts must be refreshed beforehand.
    void UpdateView();

    void Fields(FieldVisitor& field) override;

private:
    Ref<SeedShopItemsPanel> _itemsPanel;
    Ref<Ui::Button> _exitButton;
    // These four are null until Construct resolves them, and the window does not own them.
    SeedShopService* _shop = nullptr;
    ProxyLevelService* _levels = nullptr;
    CharacterGameInventoryService* _inventory = nullptr;
    AssetProvider* _assets = nullptr;
    Subscription _exitClick;
};

} // namespace Furrow
