/*
 * Puts buttons on the screen and takes them off by string id, through requests that are entities
 * in the world. The request functions post them, InteractButtonSystem carries them out on its next
 * run, and the open window's holder keeps the live buttons by id. Each button then runs its own
 * callback and refreshes its tutorial view.
 */
#include "Core/Interactions/Hud/KeyedInteractButtons.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void UI_InteractButton::SetContent(std::function<void()> onButtonClicked, PackedEntity entity,
                                   CheckTutorial checkTutorialFunc) {
    _onButtonClicked = std::move(onButtonClicked);
    _entity = entity;
    _checkTutorialFunc = std::move(checkTutorialFunc);
    // The hook runs after the callback, entity and check are stored, so an override can count on
    // the new content.
    OnSetContent();
    UpdateTutorialView();
}

void UI_InteractButton::Fields(FieldVisitor& field) {
    field("Button", _button);
    field("TutorialView", _tutorialView);
}

void UI_InteractButton::Start() {
    // The callback is looked up at the moment of the click, so SetContent may come before or after
    // Start and may replace the action later.
    _click = Helper::SafeOnClickAddListener(_button, [this] {
        if (_onButtonClicked) _onButtonClicked();
    });
}

void UI_InteractButton::UpdateTutorialView() {
    Helper::SafeSetActive(_tutorialView, _checkTutorialFunc && _checkTutorialFunc(_entity));
}

void InteractButtonsHolder::Close(const std::string& buttonId) {
    // Taking the entry out of the map first means that the map does not keep a destroyed button.
    // An unknown id gives an empty handle.
    const auto entry = InteractButtons.extract(buttonId);
    if (entry && entry.mapped()) entry.mapped()->SceneNode().Destroy();
}

void InteractButtonsHolder::Fields(FieldVisitor& field) { field("Holder", Holder); }

Ecs::Entity InteractionRequests::OpenInteractButtonRequest(std::string buttonId, Prefab<UI_InteractButton> prefab,
                                                           std::function<void()> onButtonClicked, Ecs::World& world,
                                                           PackedEntity entity,
                                                           UI_InteractButton::CheckTutorial checkTutorialFunc) {
    Furrow::OpenInteractButtonRequest request{std::move(buttonId), prefab, std::move(onButtonClicked), entity,
                                              std::move(checkTutorialFunc)};
    return EcsFactory::AddNewEntity(world, std::move(request)).Id();
}

Ecs::Entity InteractionRequests::CloseInteractButtonRequest(std::string buttonId, Ecs::World& world) {
    return EcsFactory::AddNewEntity(world, Furrow::CloseInteractButtonRequest{std::move(buttonId)}).Id();
}

void InteractButtonSystem::Run() {
    if (_opens.IsEmpty() && _closes.IsEmpty()) return;
    const auto* window = _windows.TryGetOpen<IInteractButtonsHolder>();
    InteractButtonsHolder* holder = window ? window->InteractButtonsHolder() : nullptr;

    for (auto [entity, posted] : _opens) {
        // The request is moved out first, because deleting the entity ends the life of the
        // component that `posted` refers to.
        OpenInteractButtonRequest request = std::move(posted);
        _world.Delete(entity);
        if (!holder) continue;
        auto& button = Instantiate(request.Prefab, holder->Holder.Get());
        // An id already in use loses its old button here. This must come before the map takes the
        // new one, or Close would destroy that instead.
        holder->Close(request.ButtonId);
        button.SetContent(std::move(request.OnButtonClicked), request.Entity, std::move(request.CheckTutorialFunc));
        holder->InteractButtons[request.ButtonId] = button;
    }
    if (!holder) return;
    // Closes run after opens, so an open and a close of the same id in one pass leave no button,
    // whichever was posted first.
    for (auto [entity, request] : _closes) {
        holder->Close(request.ButtonId);
        _world.Delete(entity);
    }
}

} // namespace Furrow
