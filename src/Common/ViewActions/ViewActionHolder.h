#pragma once

#include <memory>

#include "Common/ViewActions/Triggers.h"
#include "Common/ViewActions/ViewActions.h"
#include "Engine/Scene/Component.h"
#include "Infrastructure/Injection/ISceneObjectInjectable.h"

namespace Furrow {

/// Plays an action whenever a trigger fires, from the time that it is given the project's services.
class ViewActionHolder final : public Component, public ISceneObjectInjectable {
public:
    void Inject(ProjectServicesProvider& services) override;
    void Fields(FieldVisitor& field) override;

private:
    void OnDestroy() override;
    void TryInit();
    void Init();
    /// Logs what is missing.
    bool Validate() const;

    std::unique_ptr<Trigger> _trigger;
    std::unique_ptr<ViewActionData> _actionData;
    ProjectServicesProvider* _projectServicesProvider = nullptr;
    std::unique_ptr<ViewAction> _action;
    Subscription _triggered;
    bool _wasInitialized = false;
};

} // namespace Furrow
