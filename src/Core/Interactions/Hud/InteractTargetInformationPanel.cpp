/*
 * Finds the character's ShowInfo target on each pass and writes its remaining life time to the
 * panel of the open window. Without a window or a panel the pass does nothing.
 */
#include "Core/Interactions/Hud/InteractTargetInformationPanel.h"

#include "Common/Ecs/EntityRecords.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/InteractionUser.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void InteractTargetInformationPanel::SetText(std::string_view text) {
    if (_text) _text->SetText(text);
}

void InteractTargetInformationPanel::Fields(FieldVisitor& field) {
    field("PlantTextFormat", _plantTextFormat);
    field("Text", _text);
}

void InteractTargetInformationPanelSystem::Run() {
    const auto* window = _windows.TryGetOpen<IInteractTargetInformationPanelHolder>();
    InteractTargetInformationPanel* panel = window ? window->InteractTargetInformationPanel() : nullptr;
    if (!panel) return;
    // The pointer is looked up anew each time and not kept, so a changed target shows at once.
    const auto* lifeTime =
        InteractionUser::TargetOf(_character.Entity(), InteractActionType::ShowInfo).Find<LifeTime>();
    // Empty text wipes the previous target's time when there is no LifeTime to show.
    panel->SetText(lifeTime ? "Time left: " + Helper::FormatTime(lifeTime->Value) : "");
}

} // namespace Furrow
