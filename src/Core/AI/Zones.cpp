/*
 * Picks random points in flat circles and rectangles around a centre, and draws their outlines.
 * Create pairs a zone with the data object that made it, and the zone reads its size from there
 * whenever a point is asked for.
 */
#include "Core/AI/Zones.h"

#include "Common/Utils/Helper.h"
#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Gizmos.h"

namespace Furrow {
namespace {

class CircleZone final : public Zone {
public:
    using Zone::Zone;

    Vec3 GetRandomPosition() const override {
        // The cast holds because CircleZoneData::Create passes its own object.
        const float radius = static_cast<const CircleZoneData&>(Data()).Radius;
        return _centerPosition + Helper::ToVector3(GameRandom().InsideUnitCircle() * radius);
    }
};

class RectangleZone final : public Zone {
public:
    using Zone::Zone;

    Vec3 GetRandomPosition() const override {
        const auto& size = static_cast<const RectangleZoneData&>(Data());
        // Shifts the range to lie around the centre: a Width of 4 gives x from -2 to 2. The sides
        // follow the world axes, as no rotation is applied.
        const float x = GameRandom().Range(0.0f, size.Width) - size.Width / 2;
        const float z = GameRandom().Range(0.0f, size.Height) - size.Height / 2;
        return _centerPosition + Vec3(x, 0, z);
    }
};

} // namespace

std::unique_ptr<Zone> CircleZoneData::Create(Vec3 center) const { return std::make_unique<CircleZone>(*this, center); }

void CircleZoneData::DrawGizmos(Vec3 center, const Color& color) const {
    // Set before drawing, since colour is state of the current gizmos, not an argument.
    Render::Gizmos::Current().Color = color;
    Render::Gizmos::Current().DrawWireSphere(center, Radius);
}

void CircleZoneData::Fields(FieldVisitor& field) { field("Radius", Radius); }

std::unique_ptr<Zone> RectangleZoneData::Create(Vec3 center) const {
    return std::make_unique<RectangleZone>(*this, center);
}

void RectangleZoneData::DrawGizmos(Vec3 center, const Color& color) const {
    Render::Gizmos::Current().Color = color;
    Render::Gizmos::Current().DrawWireCube(center, {Width, 0, Height});
}

void RectangleZoneData::Fields(FieldVisitor& field) {
    field("Width", Width);
    field("Height", Height);
}

} // namespace Furrow
