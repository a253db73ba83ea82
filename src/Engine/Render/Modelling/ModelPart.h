#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Modelling/Palette.h"
#include "Engine/Render/Modelling/Repeat.h"
#include "Engine/Render/Modelling/Terrain.h"

namespace Furrow::Render {

class Model;

/// One paint or a list of them.
struct Paints {
    std::vector<Paint> List;

    void Read(const ValueReader& reader);
};

/// Another model, which must not be one that is still being read.
struct NestedModel {
    const Render::Model* Model = nullptr;

    void Read(const ValueReader& reader);
};

/// One shape or group of a model, as docs/content/models.md describes it.
struct ModelPart {
    std::optional<Vec3> Box, Sphere, Roof;
    std::optional<Vec2> Cylinder, Cone, Torus, Leaf, Disc;
    std::vector<Vec2> Lathe, Extrude;
    std::vector<Vec4> Tube;
    std::optional<Render::Terrain> Terrain;
    std::vector<ModelPart> Parts;
    NestedModel Nested;

    std::optional<int> Sides, Segments;
    int Detail = 1;
    float Bevel = 0;
    float Ribs = 0;
    float Depth = 0.1f;
    float Fold = 0.3f;
    float Widest = 0.5f;
    bool Centered = false;

    Vec2 Taper{1};
    float Twist = 0;
    float Bend = 0;
    float Jitter = 0;
    bool Smooth = false;
    bool LitFromAbove = false;
    Vec3 Scale{1};
    Quat Turn;
    Vec3 At;
    Render::Repeat Repeat;
    std::string Mirror;
    int Seed = 0;

    Paints Color, Stripes;
    std::optional<Paint> Top;
    std::map<std::string, Paint> Recolor;
    std::optional<float> Tone, Glow;

    void Fields(FieldVisitor& field);

private:
    void ShapeFields(FieldVisitor& field);
};

} // namespace Furrow::Render
