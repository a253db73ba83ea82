#pragma once

#include <memory>

#include "Engine/Base/Math.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class Zone;

/// The shape of a level piece of ground.
class ZoneData : public ContentObject {
public:
    /// The data must outlive the zone.
    virtual std::unique_ptr<Zone> Create(Vec3 center) const = 0;
    virtual void DrawGizmos(Vec3 center, const Color& color) const = 0;
};

class Zone {
public:
    Zone(const ZoneData& data, Vec3 center) : _centerPosition(center), _data(data) {}
    virtual ~Zone() = default;

    const ZoneData& Data() const { return _data; }
    /// Anywhere in it, at the centre's height.
    virtual Vec3 GetRandomPosition() const = 0;

protected:
    Vec3 _centerPosition;

private:
    const ZoneData& _data;
};

class CircleZoneData final : public ZoneData {
public:
    float Radius = 0;

    std::unique_ptr<Zone> Create(Vec3 center) const override;
    void DrawGizmos(Vec3 center, const Color& color) const override;
    void Fields(FieldVisitor& field) override;
};

class RectangleZoneData final : public ZoneData {
public:
    /// Along X, and along Z.
    float Width = 0;
    float Height = 0;

    std::unique_ptr<Zone> Create(Vec3 center) const override;
    void DrawGizmos(Vec3 center, const Color& color) const override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
