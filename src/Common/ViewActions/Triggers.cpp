/*
 * Connects each trigger to the signal of its UI source, which it passes on as its own; a trigger
 * with no source set connects to nothing.
 */
#include "Common/ViewActions/Triggers.h"

#include "Common/UI/UIComponent.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void ButtonTrigger::Subscribe() {
    if (_button) Follow(_button->OnClick);
}

void ButtonTrigger::Fields(FieldVisitor& field) { field("Button", _button); }

void UIComponentShowTrigger::Subscribe() {
    if (_uiComponent) Follow(_uiComponent->OnShowStartedEvent);
}

void UIComponentShowTrigger::Fields(FieldVisitor& field) { field("UIComponent", _uiComponent); }

} // namespace Furrow
