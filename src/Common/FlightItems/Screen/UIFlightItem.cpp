/*
 * Shows a sprite and a text on one flying icon. The setters use both references directly, so
 * `Fields` requires them.
 */
#include "Common/FlightItems/Screen/UIFlightItem.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void UIFlightItem::SetIcon(const Ui::Sprite* sprite) { _icon->SetSprite(sprite); }

void UIFlightItem::SetText(std::string_view text) {
    // Switches the label's whole node, so a later text brings it back.
    _text->SceneNode().SetActive(!text.empty());
    _text->SetText(text);
}

void UIFlightItem::Fields(FieldVisitor& field) {
    field("Icon", _icon);
    field("Text", _text);
    field.Require(_icon && _text, "Icon and Text must be set");
}

} // namespace Furrow
