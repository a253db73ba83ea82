/*
 * One notice row, which is reused and not made anew. The HUD sets its public fields and then calls
 * UpdateText, since a change of ItemData does not reach the label by itself.
 */
#include "Core/Inventories/Notifications/InventoryNotificationCell.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void InventoryNotificationCell::UpdateText() {
    _itemText->SetText(ItemData.ToStringWithIcon(_separatorItemText, false));
}

void InventoryNotificationCell::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

// Both clocks must return to zero here, because the HUD does not reset them when it takes the row
// again. Status None is what marks the row as free.
void InventoryNotificationCell::Clear() {
    Index = 0;
    LifeTime = 0;
    Time = 0;
    ItemData = {};
    Status = InventoryNotificationCellStatus::None;
    SceneNode().SetActive(false);
}

void InventoryNotificationCell::Fields(FieldVisitor& field) {
    field("SeparatorItemText", _separatorItemText);
    field("ItemText", _itemText);
    field("CanvasGroup", _canvasGroup);
}

} // namespace Furrow
