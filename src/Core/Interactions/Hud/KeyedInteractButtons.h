#pragma once

#include <functional>
#include <map>
#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Signal.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow::Ui {
class Button;
}

namespace Furrow {

class UIMainService;

/// A button that a system puts on the screen under an id, and later takes off again.
class UI_InteractButton : public Component {
public:
    using CheckTutorial = std::function<bool(PackedEntity)>;

    void SetContent(std::function<void()> onButtonClicked, PackedEntity entity, CheckTutorial checkTutorialFunc);
    void Fields(FieldVisitor& field) override;

protected:
    virtual void OnSetContent() {}

private:
    void Start() override;
    void Update() override { UpdateTutorialView(); }
    void UpdateTutorialView();

    Ref<Ui::Button> _button;
    Ref<Node> _tutorialView;
    PackedEntity _entity;
    std::function<void()> _onButtonClicked;
    CheckTutorial _checkTutorialFunc;
    Subscription _click;
};

class InteractButtonsHolder final : public Component {
public:
    Ref<Node> Holder;
    std::map<std::string, Ref<UI_InteractButton>> InteractButtons;

    /// Does nothing for an unknown id.
    void Close(const std::string& buttonId);
    void Fields(FieldVisitor& field) override;
};

class IInteractButtonsHolder {
public:
    virtual ~IInteractButtonsHolder() = default;
    virtual Furrow::InteractButtonsHolder* InteractButtonsHolder() const = 0;
};

struct OpenInteractButtonRequest {
    std::string ButtonId;
    Furrow::Prefab<UI_InteractButton> Prefab;
    std::function<void()> OnButtonClicked;
    PackedEntity Entity;
    UI_InteractButton::CheckTutorial CheckTutorialFunc;
};

struct CloseInteractButtonRequest {
    std::string ButtonId;
};

/// Each gives the request's own entity.
namespace InteractionRequests {

Ecs::Entity OpenInteractButtonRequest(std::string buttonId, Prefab<UI_InteractButton> prefab,
                                      std::function<void()> onButtonClicked, Ecs::World& world,
                                      PackedEntity entity = {},
                                      UI_InteractButton::CheckTutorial checkTutorialFunc = {});
Ecs::Entity CloseInteractButtonRequest(std::string buttonId, Ecs::World& world);

} // namespace InteractionRequests

/// While no open window holds such buttons, a request to open is dropped and one to close waits.
class InteractButtonSystem final : public Ecs::IRunSystem {
public:
    InteractButtonSystem(Ecs::World& world, UIMainService& windows)
        : _world(world), _windows(windows), _opens(world), _closes(world) {}
    void Run() override;

private:
    Ecs::World& _world;
    UIMainService& _windows;
    Ecs::Filter<Inc<OpenInteractButtonRequest>> _opens;
    Ecs::Filter<Inc<CloseInteractButtonRequest>> _closes;
};

} // namespace Furrow
