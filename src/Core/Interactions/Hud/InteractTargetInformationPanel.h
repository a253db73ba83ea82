#pragma once

#include <string>
#include <string_view>

#include "Engine/Ecs/System.h"
#include "Engine/Scene/Component.h"

namespace Furrow::Ui {
class Label;
}

namespace Furrow {

class CharacterProvider;
class UIMainService;

/// A line about the object that the player aims at.
class InteractTargetInformationPanel final : public Component {
public:
    void SetText(std::string_view text);
    void Fields(FieldVisitor& field) override;

private:
    std::string _plantTextFormat = "Name: {0}<br>Weight: {1}";
    Ref<Ui::Label> _text;
};

class IInteractTargetInformationPanelHolder {
public:
    virtual ~IInteractTargetInformationPanelHolder() = default;
    virtual Furrow::InteractTargetInformationPanel* InteractTargetInformationPanel() const = 0;
};

/// Writes on the panel how long the `ShowInfo` target has left.
class InteractTargetInformationPanelSystem final : public Ecs::IRunSystem {
public:
    InteractTargetInformationPanelSystem(UIMainService& windows, CharacterProvider& character)
        : _windows(windows), _character(character) {}
    void Run() override;

private:
    UIMainService& _windows;
    CharacterProvider& _character;
};

} // namespace Furrow
