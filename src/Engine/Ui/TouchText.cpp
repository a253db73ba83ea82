#include "Engine/Ui/TouchText.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Ui/Label.h"

namespace Furrow::Ui {

void TouchText::Fields(FieldVisitor& field) {
    field("Text", _text);
    field.Require(!_text.empty(), "A touch text must say something");
}

void TouchText::OnEnable() {
    // The host knows what the device has before the first scene wakes.
    Label* label = SceneNode().GetComponent<Label>();
    if (label && Screen::Current().TouchOnly) label->SetText(_text);
}

} // namespace Furrow::Ui
