/*
 * Works out a collider's shape in world space and reports its changes to the World. Each kind
 * supplies its scaled size through Sized, and WorldShape adds the node's pose. Setters and
 * transform changes end in Invalidate, while the queries prefer the shape held by the proxy.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Content/Fields.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/World.h"

namespace Furrow::Physics {

// Defined here because the unique_ptr needs the whole Proxy type, which the header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
void Collider::SetCenter(Vec3 center) { Change(_center, center); }

Bounds Collider::WorldBounds() const {
    // Without a fresh proxy the shape is worked out from the node, so a collider that is off or
    // has just moved can still answer.
    return _proxy && _proxy->Leaf && !_proxy->IsStale ? _proxy->Enclosure : WorldShape().Enclosure();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return (_proxy && _proxy->Leaf && !_proxy->IsStale ? _proxy->Shape : WorldShape()).ClosestPoint(point);
}

Rigidbody* Collider::AttachedBody() const {
    for (const Node* node = &SceneNode(); node; node = node->Parent()) {
        Rigidbody* body = node->GetComponent<Rigidbody>();
        // A disabled body is passed over, and the search goes on to the parents.
        if (body && body->Enabled()) return body;
    }
    return nullptr;
}

void Collider::Fields(FieldVisitor& field) {
    field("Center", _center);
    field("IsTrigger", _isTrigger);
}

void Collider::Awake() { WatchTransform(); }
void Collider::OnEnable() { World::Current().Invalidate(*this); }
void Collider::OnDisable() { World::Current().Remove(*this); }

Shape Collider::WorldShape() const {
    const Node& node = SceneNode();
    Shape shape = Sized(glm::abs(node.WorldScale()));
    shape.Center = node.TransformPoint(_center);
    shape.Rotation = node.Rotation();
    return shape;
}

void Collider::Invalidate() {
    if (IsActiveAndEnabled()) World::Current().Invalidate(*this);
}

void BoxCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("Size", _size);
    field.Require(_size.x >= 0 && _size.y >= 0 && _size.z >= 0, "Size must not be negative");
}

Shape BoxCollider::Sized(Vec3 scale) const { return {Shape::Form::Box, glm::abs(_size) * scale * 0.5f}; }

void SphereCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("Radius", _radius);
    field.Require(_radius > 0, "Radius must be above 0");
}

Shape SphereCollider::Sized(Vec3 scale) const {
    // A sphere can't stretch, so the largest axis counts: radius 0.5 under scale (1, 3, 2) gives
    // 1.5.
    return {Shape::Form::Sphere, Vec3(0), _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Fields(FieldVisitor& field) {
    Collider::Fields(field);
    field("Radius", _radius);
    field("Height", _height);
    field.Require(_radius > 0, "Radius must be above 0");
}

Shape CapsuleCollider::Sized(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // The extent is half the straight part: height 2 and radius 0.5 at scale 1 leave 0.5. A
    // capsule too short for its two caps gets 0 and so becomes a sphere.
    return {Shape::Form::Capsule, {0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, radius};
}

} // namespace Furrow::Physics
