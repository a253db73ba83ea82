/*
 * Resolves the project's services once, as the node wakes, and passes them to the injectable
 * components that it finds.
 */
#include "Infrastructure/Injection/InjectionInstaller.h"

#include "Engine/Application/Application.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/Injection/ISceneObjectInjectable.h"
#include "Infrastructure/Injection/ProjectServicesProvider.h"

namespace Furrow {

void InjectionInstaller::Fields(FieldVisitor& field) { field("InjectableObjects", _injectableObjects); }

void InjectionInstaller::Awake() {
    auto& services = Application::Current().ProjectContainer().Resolve<ProjectServicesProvider>();
    const auto inject = [&](const std::vector<ISceneObjectInjectable*>& components) {
        for (ISceneObjectInjectable* component : components) component->Inject(services);
    };
    // An empty list means this node and all below it, inactive ones too.
    if (_injectableObjects.empty())
        inject(SceneNode().GetComponentsInChildren<ISceneObjectInjectable>(Inactive::Include));
    for (const auto& object : _injectableObjects) {
        // A listed node gives only its own components, not those of its children; an unset
        // reference is skipped.
        if (object) inject(object->GetComponents<ISceneObjectInjectable>());
    }
}

} // namespace Furrow
