#pragma once

namespace Furrow::Ecs {

/// A system takes one or more of the three roles below.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitSystem : public virtual ISystem {
public:
    virtual void Init() = 0;
};

class IRunSystem : public virtual ISystem {
public:
    virtual void Run() = 0;
};

class IDestroySystem : public virtual ISystem {
public:
    virtual void Destroy() = 0;
};

} // namespace Furrow::Ecs
