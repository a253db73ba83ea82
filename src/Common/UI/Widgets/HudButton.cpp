/*
 * Connects the click on waking and looks up the handler at each click, so Init may run before or
 * after Awake.
 */
#include "Common/UI/Widgets/HudButton.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void HudButton::SetActive(bool active) { SceneNode().SetActive(active); }

void HudButton::Awake() {
    _click = Helper::SafeOnClickAddListener(_button, [this] {
        if (_onClick) _onClick();
    });
}

void HudButton::Fields(FieldVisitor& field) { field("Button", _button); }

} // namespace Furrow
