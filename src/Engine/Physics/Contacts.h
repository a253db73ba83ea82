#pragma once

#include "Engine/Base/Math.h"

namespace Furrow::Physics {

class Collider;

struct ContactPoint {
    Vec3 Point;
    /// Points away from the other collider.
    Vec3 Normal;
};

struct Collision {
    Collider& Other;
    ContactPoint Contact;
};

/// For a component that wants to hear of contacts. It is called at the end of a fixed step, for the colliders on its
/// own node and for those of the body on its node. One side of a contact must have a body, and their layers must
/// collide. A collider that is switched off or destroyed leaves its triggers without a call.
class IContactListener {
public:
    /// Both sides hear these two: the trigger's, and that of the collider that meets it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~IContactListener() = default;
};

} // namespace Furrow::Physics
