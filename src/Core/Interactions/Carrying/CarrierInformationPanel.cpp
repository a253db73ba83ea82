/*
 * Looks at the player's interaction target on every tick, finds the matching product or seed, and
 * passes its icon and owned count to the panel of the open HUD. A stand is tried before a bed.
 * With no target, or no item for it, the panel is left as it was, so hiding it is up to whoever
 * asks the service whether it can be shown.
 */
#include "Core/Interactions/Carrying/CarrierInformationPanel.h"

#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GardenBeds/PlantingGardenBedService.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void CarrierInformationPanel::UpdateView(const Ui::Sprite* icon, int count) {
    if (_itemIcon) _itemIcon->SetSprite(icon);
    // The remembered count starts out empty, so even a first count of 0 is written. After that the
    // text is formatted again only when the number changes. The label is tested first, so no count
    // is remembered without one.
    if (_itemsCountText && std::exchange(_shownCount, count) != count) {
        _itemsCountText->SetText(Text::Format(_itemsCountTextFormat, count));
    }
}

void CarrierInformationPanel::UpdateInteractViews(bool canInteract) {
    // The two lists are opposites: one is switched on exactly when the other is switched off.
    Helper::SafeSetActive(_canInteractViews, canInteract);
    Helper::SafeSetActive(_canNotInteractViews, !canInteract);
}

void CarrierInformationPanel::Fields(FieldVisitor& field) {
    field("ItemsCountTextFormat", _itemsCountTextFormat);
    field("ItemsCountText", _itemsCountText);
    field("ItemIcon", _itemIcon);
    field("CanInteractViews", _canInteractViews);
    field("CanNotInteractViews", _canNotInteractViews);
}

CarrierInformationPanel* CarrierInformationPanelService::TryGetPanel() const {
    // Looked up anew at each call, so a HUD that opens or closes is noticed at the next tick.
    const auto* hud = _windows.TryGetOpen<ICarrierInformationPanelHolder>();
    return hud ? hud->CarrierInformationPanel() : nullptr;
}

// Serves both products and plants, and needs only an icon and an id from either.
template <class Item>
void CarrierInformationPanelService::Show(const Item* item) const {
    CarrierInformationPanel* panel = TryGetPanel();
    if (!panel || !item) return;
    panel->UpdateView(item->Sprite(), Math::ToInt(_inventory.GetItemCount(item->Id())));
    // Always true here, because a tick gets this far only with a target; the count plays no part,
    // even at 0.
    panel->UpdateInteractViews(true);
}

void CarrierInformationPanelService::Tick() {
    if (const auto* stand = TargetStand().Find<ProductStand>()) {
        // A product chosen on the stand goes before the one that the stand's type leads to.
        Show(stand->SelectProduct ? stand->SelectProduct : _products.GetProductConfig(stand->Type));
    } else if (const auto* bed = TargetBed().Find<GardenBed>()) {
        Show(_seeds.GetPlantConfig(bed->Type));
    }
}

// Asks for the target of this one action, so a stand that is aimed at for something else does not
// count.
PackedEntity CarrierInformationPanelService::TargetStand() const {
    return InteractionUser::TargetOf(_character.Entity(), InteractActionType::AddProductToStand);
}

PackedEntity CarrierInformationPanelService::TargetBed() const {
    return InteractionUser::TargetOf(_character.Entity(), InteractActionType::PlantingGardenBed);
}

} // namespace Furrow
