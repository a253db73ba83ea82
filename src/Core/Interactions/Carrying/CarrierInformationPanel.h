/*
 * Declares the panel that displays an item with its count, the interface through which a window
 * hands that panel out, and the service that keeps it filled. The panel knows nothing of stands or
 * beds; the service finds the target and pushes plain values into it. Both the window and its
 * panel may be absent, so the service works through a pointer that can be null.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Ui {
class Image;
class Label;
class Sprite;
} // namespace Furrow::Ui

namespace Furrow {

class AddProductToStandService;
class CharacterGameInventoryService;
class CharacterProvider;
class PlantingGardenBedService;
class UIMainService;

/// The seed or product that the main button would use, and how many of it the player has.
class CarrierInformationPanel final : public Component {
public:
    void UpdateView(const Ui::Sprite* icon, int count);
    void UpdateInteractViews(bool canInteract);
    void Fields(FieldVisitor& field) override;

private:
    // The count takes the place of {0}: with "x{0}", a count of 3 reads "x3".
    std::string _itemsCountTextFormat = "{0}";
    // Optional, like the icon: an update skips whichever is not set.
    Ref<Ui::Label> _itemsCountText;
    Ref<Ui::Image> _itemIcon;
    std::vector<Ref<Node>> _canInteractViews;
    std::vector<Ref<Node>> _canNotInteractViews;
    // The count that the label shows now; empty until the first one is written.
    std::optional<int> _shownCount;
};

class ICarrierInformationPanelHolder {
public:
    virtual ~ICarrierInformationPanelHolder() = default;
    // The return type is qualified because the method has the same name as the class and hides it
    // in this scope.
    virtual Furrow::CarrierInformationPanel* CarrierInformationPanel() const = 0;
};

/// Fills the panel while the player aims at a stand to stock or a bed to plant.
class CarrierInformationPanelService final : public Di::ITickable {
public:
    CarrierInformationPanelService(UIMainService& windows, CharacterProvider& character,
                                   CharacterGameInventoryService& inventory, AddProductToStandService& products,
                                   PlantingGardenBedService& seeds)
        : _windows(windows), _character(character), _inventory(inventory), _products(products), _seeds(seeds) {}

    // One of the two targets is enough. How many items the player owns is not asked, so a count of
    // 0 can be shown too.
    bool CanShow() const { return TargetStand().IsValid() || TargetBed().IsValid(); }
    bool CanInteract() const { return CanShow(); }
    // Null when no open window offers a panel.
    CarrierInformationPanel* TryGetPanel() const;
    void Tick() override;

private:
    PackedEntity TargetStand() const;
    PackedEntity TargetBed() const;
    // Defined in the source file, so it can be used only there.
    template <class Item>
    void Show(const Item* item) const;

    UIMainService& _windows;
    CharacterProvider& _character;
    CharacterGameInventoryService& _inventory;
    AddProductToStandService& _products;
    PlantingGardenBedService& _seeds;
};

} // namespace Furrow
