/*
 * Waits for the services, then builds the action from its data and connects the trigger's signal
 * to it; destruction undoes the connections.
 */
#include "Common/ViewActions/ViewActionHolder.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void ViewActionHolder::Inject(ProjectServicesProvider& services) {
    _projectServicesProvider = &services;
    TryInit();
}

void ViewActionHolder::TryInit() {
    // The services are tested first, so a call without them doesn't use up the single attempt. A
    // failed validation does, and isn't retried.
    if (!_projectServicesProvider || std::exchange(_wasInitialized, true)) return;
    if (Validate()) Init();
}

void ViewActionHolder::Init() {
    // The handler dereferences the action, so it is made before the trigger is connected.
    _action = _actionData->Create(*_projectServicesProvider);
    _trigger->Subscribe();
    _triggered = _trigger->OnTrigger.Connect([this](const TriggerInfo*) { _action->Play(); });
}

void ViewActionHolder::OnDestroy() {
    if (!Validate()) return;
    _trigger->Unsubscribe();
    _triggered.Reset();
}

bool ViewActionHolder::Validate() const {
    if (!_trigger) {
        Log::Error("Trigger is null; name = {}", Name());
    } else if (!_actionData) {
        Log::Error("ViewActionData is null; name = {}", Name());
    }
    return _trigger && _actionData;
}

void ViewActionHolder::Fields(FieldVisitor& field) {
    field("Trigger", _trigger);
    field("ActionData", _actionData);
}

} // namespace Furrow
