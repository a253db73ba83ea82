/*
 * Collects debug shapes for the draw list, built from lines except for solid spheres. Each end of
 * frame drops the old shapes and asks the listeners for new ones.
 */
#include "Engine/Render/Gizmos.h"

namespace Furrow::Render {

Gizmos::Gizmos() : _endOfFrame(Runtime::Current().On(Phase::EndOfFrame).Connect([this] { Redraw(); })) {}

Gizmos& Gizmos::Current() { return Runtime::Current().Module<Gizmos>(); }

void Gizmos::Redraw() {
    // Cleared even when disabled, so that turning gizmos off removes the last drawing.
    _lines.clear();
    _spheres.clear();
    Color = {};
    if (Enabled) OnDraw.Raise();
}

void Gizmos::DrawLine(Vec3 from, Vec3 to) {
    _lines.push_back({from, Color});
    _lines.push_back({to, Color});
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) {
    // Each bit picks a side of one axis: 5 is high X, low Y, high Z.
    const auto corner = [&](int bits) { return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size; };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from the low end gives each of the 12 edges once.
            if (!(bits & axis)) DrawLine(corner(bits), corner(bits | axis));
        }
    }
}

void Gizmos::DrawWireSphere(Vec3 center, float radius) {
    constexpr int Steps = 24;
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        const Quat step = Math::AngleAxis(360.0f / Steps, axis);
        // Shifting the components gives an arm at right angles to the axis.
        Vec3 arm = Vec3(axis.y, axis.z, axis.x) * radius;
        for (int index = 0; index < Steps; ++index, arm = step * arm) DrawLine(center + arm, center + step * arm);
    }
}

void Gizmos::DrawSphere(Vec3 center, float radius) { _spheres.push_back({center, radius, Color}); }

} // namespace Furrow::Render
