/*
 * Carries pose and velocity between a node and its Bullet body. Fit and Drop collect the colliders
 * and discard the body when they change. BeforeStep builds it again and hands over the velocities,
 * and AfterStep reads the result, so BeforeStep must come first. Show puts a blend of the last two
 * poses on the node, and TakeWrites tells the game's writes from these by comparing the node with
 * what Show left.
 */
#include "Engine/Physics/Motion.h"

#include <algorithm>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Physics {

Motion::Motion(Rigidbody& owner, btDynamicsWorld& world) : _owner(owner), _world(world) {
    _massFrame.setIdentity();
    TakeWrites();
}

Motion::~Motion() { Demolish(); }

void Motion::Fit(Proxy& proxy) {
    const Node& node = _owner.SceneNode();
    // Relative to the node, so moving the whole body changes no piece and keeps the Bullet body.
    const Shape local = proxy.Shape.RelativeTo(node.Position(), node.Rotation());
    const auto piece = std::find_if(_pieces.begin(), _pieces.end(), [&](const Piece& it) { return it.Of == &proxy; });
    if (piece == _pieces.end()) {
        _pieces.push_back({&proxy, local});
    } else if (piece->Local.Resembles(local)) {
        return;
    } else {
        piece->Local = local;
    }
    // Several changes before a step cost one rebuild, in BeforeStep.
    Demolish();
}

void Motion::Drop(Proxy& proxy) {
    if (std::erase_if(_pieces, [&](const Piece& piece) { return piece.Of == &proxy; }) > 0) Demolish();
}

Proxy& Motion::Part(int index) const {
    // A single piece is not wrapped in a compound, so its contacts carry no usable part number.
    // Otherwise the number follows the order in which BuildShape adds the pieces.
    return *_pieces.at(_pieces.size() > 1 ? static_cast<std::size_t>(index) : 0).Of;
}

bool Motion::Meets(const Proxy& obstacle) const {
    return std::any_of(_pieces.begin(), _pieces.end(), [&](const Piece& piece) { return piece.Of->Meets(obstacle); });
}

bool Motion::KeepsUpright() const { return _owner._freezeRotation; }

Bounds Motion::Reach() const {
    Bounds reach{_current.Position, _current.Position};
    for (const Piece& piece : _pieces) {
        reach.Encapsulate(piece.Of->Enclosure.Min);
        reach.Encapsulate(piece.Of->Enclosure.Max);
    }
    // At speed 10 and a step of 0.02 the margin is 0.45 along that axis.
    const Vec3 margin = glm::abs(_owner._velocity) * Time::FixedDeltaTime + 0.25f;
    return {reach.Min - margin, reach.Max + margin};
}

void Motion::Wake() {
    if (_body) _body->activate(true);
}

void Motion::TakeWrites() {
    const Node& node = _owner.SceneNode();
    const Pose now{node.Position(), node.Rotation()};
    // A pose that is not finite is not taken, and the next `Show` writes over it.
    if (now.Position != _shown.Position && Math::IsFinite(now.Position)) {
        // Setting both poses makes the node jump there instead of gliding.
        _previous.Position = _current.Position = now.Position;
        _wasMoved = true;
    }
    if (now.Rotation != _shown.Rotation && Math::IsFinite(now.Rotation)) {
        _previous.Rotation = _current.Rotation = now.Rotation;
        _wasMoved = true;
    }
    _shown = now;
}

void Motion::Show(float fraction) {
    Node& node = _owner.SceneNode();
    const Vec3 position =
        fraction < 1 ? Math::Lerp(_previous.Position, _current.Position, fraction) : _current.Position;
    if (position != _shown.Position) node.SetPosition(position);
    const bool isTurning = _previous.Rotation != _current.Rotation && fraction < 1;
    const Quat rotation = isTurning ? Math::Slerp(_previous.Rotation, _current.Rotation, fraction) : _current.Rotation;
    if (rotation != _shown.Rotation && !KeepsUpright()) node.SetRotation(rotation);
    // Read back from the node, whose answer may differ by rounding. Otherwise TakeWrites could
    // take the difference for a write by the game.
    _shown = {node.Position(), node.Rotation()};
}

void Motion::BeforeStep() {
    if (!_body) Rebuild();
    if (std::exchange(_wasMoved, false)) {
        _body->setCenterOfMassTransform(ToBullet(_current.Position, _current.Rotation) * _massFrame);
        Wake();
    }
    _body->setLinearVelocity(ToBullet(_owner._velocity));
    _body->setAngularVelocity(ToBullet(_spin));
}

void Motion::AfterStep() {
    // Set before the early return, so a sleeping body shows one still pose.
    _previous = _current;
    if (!_body->isActive()) {
        _owner._velocity = _spin = Vec3(0);
        return;
    }
    // Undoes the mass frame: with the centre of mass 1 to the right of an unturned node, a body at
    // x = 5 puts the node at 4.
    const btTransform pose = _body->getWorldTransform() * _massFrame.inverse();
    _current.Position = FromBullet(pose.getOrigin());
    if (!KeepsUpright()) _current.Rotation = FromBullet(pose.getRotation());
    _owner._velocity = FromBullet(_body->getLinearVelocity());
    _spin = FromBullet(_body->getAngularVelocity());
}

void Motion::Rebuild() {
    btCollisionShape& shape = BuildShape();
    // An empty shape has no inertia to work out, so a body without pieces keeps these ones.
    btVector3 inertia(1, 1, 1);
    if (!_pieces.empty()) shape.calculateLocalInertia(_owner._mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(_owner._mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = ToBullet(_current.Position, _current.Rotation) * _massFrame;
    info.m_friction = _owner._friction;
    info.m_restitution = _owner._bounciness;
    info.m_linearDamping = _owner._linearDamping;
    info.m_angularDamping = _owner._angularDamping;
    info.m_linearSleepingThreshold = 0.15f;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    if (KeepsUpright()) _body->setAngularFactor(0);
    // Without pieces the mask is 0: the body still moves but meets nothing.
    _world.addRigidBody(_body.get(), btBroadphaseProxy::DefaultFilter,
                        _pieces.empty() ? 0 : btBroadphaseProxy::AllFilter);
    // Comes after addRigidBody, which gives the body the world's gravity.
    _body->setGravity({0, _owner._useGravity ? -Gravity : 0, 0});
}

btCollisionShape& Motion::BuildShape() {
    _massFrame.setIdentity();
    if (_pieces.empty()) return *_shapes.emplace_back(std::make_unique<btEmptyShape>());
    if (_pieces.size() == 1) {
        _massFrame = ToBullet(_pieces[0].Local.Center, _pieces[0].Local.Rotation);
        return *_shapes.emplace_back(MakeBulletShape(_pieces[0].Local));
    }
    Vec3 center(0);
    // Each piece counts alike, whatever its size: centres at x = 0 and 2 give 1, and the children
    // sit at -1 and 1.
    for (const Piece& piece : _pieces) center += piece.Local.Center / static_cast<float>(_pieces.size());
    _massFrame.setOrigin(ToBullet(center));
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Piece& piece : _pieces) {
        compound->addChildShape(ToBullet(piece.Local.Center - center, piece.Local.Rotation),
                                _shapes.emplace_back(MakeBulletShape(piece.Local)).get());
    }
    return *_shapes.emplace_back(std::move(compound));
}

void Motion::Demolish() {
    // The world lets go of the body before it is destroyed, and the shapes go last because the
    // body points to them.
    if (_body) _world.removeRigidBody(_body.get());
    _body.reset();
    _shapes.clear();
}

} // namespace Furrow::Physics
