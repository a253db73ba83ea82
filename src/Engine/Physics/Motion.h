#pragma once

#include <memory>
#include <vector>

#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/Proxy.h"

namespace Furrow::Physics {

/// A dynamic body in the simulation, and the exchange of its pose with its node.
class Motion {
public:
    Motion(Rigidbody& owner, btDynamicsWorld& world);
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    ~Motion();

    /// Makes the collider a solid part of the body, or notes its new shape.
    void Fit(Proxy& proxy);
    void Drop(Proxy& proxy);
    /// The collider behind a contact's part number.
    Proxy& Part(int index) const;
    Proxy* AnyPart() const { return _pieces.empty() ? nullptr : _pieces.back().Of; }
    bool Meets(const Proxy& obstacle) const;
    bool KeepsUpright() const;
    /// All that the body can touch in the next step.
    Bounds Reach() const;

    bool IsAwake() const { return !_body || _body->isActive(); }
    void Wake();

    /// Adopts a position or a rotation that the game has written to the node.
    void TakeWrites();
    /// Puts the node so far between the last two steps' poses.
    void Show(float fraction);
    void BeforeStep();
    void AfterStep();

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };

    struct Piece {
        Proxy* Of;
        Shape Local;
    };

    void Rebuild();
    btCollisionShape& BuildShape();
    void Demolish();

    Rigidbody& _owner;
    btDynamicsWorld& _world;
    std::vector<Piece> _pieces;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    /// Null while the pieces have changed since it was built.
    std::unique_ptr<btRigidBody> _body;
    /// Bullet places a body by its centre of mass; this leads there from the node.
    btTransform _massFrame;
    Pose _previous;
    Pose _current;
    Pose _shown;
    /// In radians a second. It is kept here so that it outlasts a rebuilding of the body.
    Vec3 _spin;
    bool _wasMoved = false;
};

} // namespace Furrow::Physics
