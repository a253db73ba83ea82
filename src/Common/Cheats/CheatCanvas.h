#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Button;
}
class CheatUI;

/// The testers' overlay: a small button that opens the cheats panel.
class CheatCanvas final : public Component, public Di::IInjectable {
public:
    /// Adds the run's one canvas, if the game was launched with cheats.
    static void TryCreate(Di::Container& projectContainer);

    /// The canvas outlasts the scene, so this has to be the project's container.
    void Construct(Di::Container& container) override;
    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    Ref<Ui::Button> _showButton;
    Ref<CheatUI> _cheatUI;
    Subscriptions _subscriptions;
};

} // namespace Furrow
