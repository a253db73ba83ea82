/*
 * Hands a control's settings to a field visitor, by name.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Content/Fields.h"

namespace Furrow::Ui {

void Control::Fields(FieldVisitor& field) {
    field("Interactable", _interactable);
    field("Key", _key);
}

} // namespace Furrow::Ui
