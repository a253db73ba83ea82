#pragma once

/// What a service that is bound with its interfaces can be called for. Each role runs in the order of binding.
namespace Furrow::Di {

class Container;

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A scene component, which the container does not construct, that takes services when `Container::Inject` is
/// called on it.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Construct(Container& container) = 0;
};

} // namespace Furrow::Di
