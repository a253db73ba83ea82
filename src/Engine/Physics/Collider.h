#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Furrow::Physics {

class Rigidbody;
struct Proxy;
struct Shape;

/// A shape that rays, overlaps and bodies meet, on its node's layer. It belongs to the nearest body at or above its
/// node, and is static without one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing: it reports what enters and leaves it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// Where it is now, also while it is switched off.
    Bounds WorldBounds() const;
    /// The point itself when that lies inside.
    Vec3 ClosestPoint(Vec3 point) const;
    Rigidbody* AttachedBody() const;

    void Fields(FieldVisitor& field) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Invalidate(); }

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

private:
    friend class World;

    /// The shape's kind and size under the node's scale, which is given without signs.
    virtual Shape Sized(Vec3 scale) const = 0;
    Shape WorldShape() const;
    void Invalidate();

    Vec3 _center;
    bool _isTrigger = false;
    std::unique_ptr<Proxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

    void Fields(FieldVisitor& field) override;

private:
    Shape Sized(Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    void Fields(FieldVisitor& field) override;

private:
    Shape Sized(Vec3 scale) const override;

    float _radius = 0.5f;
};

/// Stands along its node's Y axis.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

    void Fields(FieldVisitor& field) override;

private:
    Shape Sized(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

} // namespace Furrow::Physics
