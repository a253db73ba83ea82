#pragma once

namespace Furrow {

class ProjectServicesProvider;

/// A component that needs project services. It gets them from an `InjectionInstaller` on its node or above it.
class ISceneObjectInjectable {
public:
    virtual ~ISceneObjectInjectable() = default;
    virtual void Inject(ProjectServicesProvider& services) = 0;
};

} // namespace Furrow
