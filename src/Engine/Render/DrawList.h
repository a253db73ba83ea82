#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Render/Environment.h"
#include "Engine/Render/Gizmos.h"
#include "Engine/Render/Material.h"

namespace Furrow::Render {

struct Mesh;

/// One placed copy of a mesh, laid out as the host uploads it.
struct Instance {
    /// The first three rows of its world matrix.
    std::array<Vec4, 3> Rows;
    Furrow::Color Color;
    /// 0 multiplies the mesh's colours by `Color`, and 1 replaces their hue.
    float Recolor = 0;
    float Wind = 0;
    float Glow = 0;
    float Haze = 1;
};

/// One draw call: a run of the list's instances that share a mesh.
struct Batch {
    const Render::Mesh* Mesh = nullptr;
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
    bool Water = false;
    /// Shadows need looking up only at its vertices: its faces are small, or none can fall on it.
    bool CoarseShadows = false;
    /// Its matrices turn the mesh inside out.
    bool Mirrored = false;
    /// Only its nearest surface is to show through.
    bool Ghost = false;
    Vec2 TextureOffset;
};

struct OutlineBatch {
    Render::Batch Batch;
    Furrow::Color Color;
    float Width = 0;
};

/// What turns the still shadows of the list before this one into those of this one.
struct ShadowPatch {
    std::uint64_t FromStamp = 0;
    /// In the sun's clip space: every still caster that came or went lies within it.
    Rect Area;
    /// The still casters that reach into the area.
    std::vector<Batch> Casters;
};

/// One 3D picture, as plain data. Keep one and fill it again every frame: its lists then stop allocating.
struct DrawList {
    /// Without a camera there is only the sky.
    bool HasCamera = false;
    Mat4 View;
    Mat4 Projection;
    Vec3 Eye;
    Render::Lighting Lighting;
    /// For wind and water, in seconds.
    float Time = 0;

    std::vector<Instance> Instances;
    /// Roughly from near to far.
    std::vector<Batch> Opaque;
    /// From far to near.
    std::vector<Batch> Transparent;
    std::vector<Batch> Held;
    std::vector<OutlineBatch> Outlines;
    std::vector<LineVertex> Lines;

    /// From the world to the sun's view.
    Mat4 ShadowMatrix;
    /// Casters that stand still. The host keeps their shadows for as long as the stamp stays the same.
    std::vector<Batch> StillCasters;
    std::uint64_t StillCastersStamp = 0;
    Render::ShadowPatch StillPatch;
    std::vector<Batch> MovingCasters;
};

/// Fills the list with what the main camera of the current run sees.
void BuildDrawList(DrawList& list);

} // namespace Furrow::Render
