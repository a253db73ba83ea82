#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/Signal.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow::Render {

struct LineVertex {
    Vec3 Position;
    Furrow::Color Color;
};

/// Debug drawing over the scene. While it is enabled, `OnDraw` is raised at the end of every frame, and what the
/// listeners draw is shown until the next.
class Gizmos final : public RuntimeModule {
public:
    struct Sphere {
        Vec3 Center;
        float Radius;
        Furrow::Color Color;
    };

    Gizmos();
    static Gizmos& Current();

    void DrawLine(Vec3 from, Vec3 to);
    void DrawWireCube(Vec3 center, Vec3 size);
    void DrawWireSphere(Vec3 center, float radius);
    void DrawSphere(Vec3 center, float radius);

    /// Two vertices a line.
    const std::vector<LineVertex>& Lines() const { return _lines; }
    const std::vector<Sphere>& Spheres() const { return _spheres; }

    bool Enabled = false;
    /// For what is drawn next; white at the start of every frame's drawing.
    Furrow::Color Color;
    Signal<> OnDraw;

private:
    void Redraw();

    std::vector<LineVertex> _lines;
    std::vector<Sphere> _spheres;
    Subscription _endOfFrame;
};

} // namespace Furrow::Render
