/*
 * Adds the interface's types to a registry, the asset Sprite among the components. Types such as
 * Toggle and RectClip have no include of their own and come in through the others.
 */
#include "Engine/Ui/UiTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/TouchText.h"

namespace Furrow::Ui {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, RectClip, RectTransform, LayoutGroup, LayoutElement>();
    types.Add<Sprite, Image, Label, TouchText>();
    types.Add<Button, Toggle, ScrollView, Joystick>();
}

} // namespace Furrow::Ui
