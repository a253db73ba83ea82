#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Furrow::Render {

/// The light and the air. The defaults are a sunny day, which a scene without an `Environment` gets.
struct Lighting {
    /// From the ground toward the sun.
    Vec3 ToSun{-0.47f, 0.66f, -0.56f};
    /// These three multiply a surface's colour: the sun where it reaches, the others from above and from below.
    Color Sun{0.49f, 0.4f, 0.2f};
    Color SkyLight{0.68f, 0.73f, 0.85f};
    Color GroundLight{0.8f, 0.74f, 0.68f};

    Color Sky{0.365f, 0.706f, 0.941f};
    Color Haze{0.867f, 0.941f, 0.969f};
    /// Haze begins at the first distance and hides half of what is at the second.
    float HazeStart = 18;
    float HazeHalf = 210;

    /// Shadows fall within this distance of this point.
    Vec3 ShadowCenter;
    float ShadowRadius = 36;
};

/// Sets the scene's lighting.
class Environment final : public Component {
public:
    const Render::Lighting& Lighting() const { return _lighting; }

    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Render::Lighting _lighting;
};

} // namespace Furrow::Render
