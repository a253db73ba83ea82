#pragma once

#include <string>

#include "Common/Inventories/ItemData.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class CanvasGroup;
class Label;
} // namespace Ui

enum class InventoryNotificationCellStatus { None = 0, Active = 1, Disappearance = 2 };

/// One row of the notices, such as "+5" behind the icon of experience.
class InventoryNotificationCell final : public Component {
public:
    /// 1 for the newest row.
    int Index = 0;
    /// Seconds since the row last grew, and since it appeared.
    float LifeTime = 0;
    float Time = 0;
    Furrow::ItemData ItemData;
    InventoryNotificationCellStatus Status = InventoryNotificationCellStatus::None;

    void UpdateText();
    void SetAlpha(float alpha);
    /// Frees the row and hides it.
    void Clear();

    void Fields(FieldVisitor& field) override;

private:
    std::string _separatorItemText = "+";
    Ref<Ui::Label> _itemText;
    Ref<Ui::CanvasGroup> _canvasGroup;
};

} // namespace Furrow
