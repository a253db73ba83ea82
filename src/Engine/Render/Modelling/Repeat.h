/*
 * Describes how a model's part is copied and how much the copies differ. Each layout holds its
 * settings and turns an index into a matrix, and Places gathers those matrices and varies them.
 * Fields reads the settings and lets through one layout at most.
 */
#pragma once

#include <optional>
#include <vector>

#include "Engine/Base/Random.h"
#include "Engine/Render/Placement.h"

namespace Furrow {
class FieldVisitor;
}

namespace Furrow::Render {

/// How a model's part is copied.
struct Repeat {
    struct InLine {
        int Count = 1;
        Vec3 Step;
        // Added for each step, as Euler angles; it turns the copies but does not bend the line.
        Vec3 Turn;
        // A factor for each step, so sizes grow or shrink by powers.
        float Scale = 1;
        bool Centered = false;

        Mat4 Place(int index) const;
        void Fields(FieldVisitor& field);
    };

    struct InGrid {
        // The columns along x and the rows along z.
        Vec2Int Count{1};
        Vec2 Step;

        Mat4 Place(int index) const;
        void Fields(FieldVisitor& field);
    };

    struct InRing {
        int Count = 1;
        float Radius = 0;
        // At 360 or more, either way round, the ring is closed. A negative arc runs the other way.
        float Arc = 360;
        float Start = 0;

        Mat4 Place(int index) const;
        void Fields(FieldVisitor& field);
    };

    struct Scattered {
        int Count = 1;
        float Radius = 0;
        // The sides of a rectangle on the ground, used in place of the disc of Radius.
        std::optional<Vec2> Size;
        // The radii of a dome that the copies stand on, tilted outward.
        std::optional<Vec3> Shell;

        Mat4 Place(int index, float phase, RandomSource& random) const;
        void Fields(FieldVisitor& field);
    };

    // The largest change either way. Tone has no part in the matrices that Places returns.
    struct Variation {
        Vec3 At;
        Vec3 Turn;
        float Scale = 0;
        float Tone = 0;

        void Fields(FieldVisitor& field);
    };

    std::optional<InLine> Line;
    std::optional<InGrid> Grid;
    std::optional<InRing> Ring;
    std::optional<Scattered> Scatter;
    std::vector<Placement> Copies;
    Variation Vary;

    /// A matrix for each copy, variation included; a part that is not repeated has one.
    std::vector<Mat4> Places(RandomSource& random) const;
    void Fields(FieldVisitor& field);
};

} // namespace Furrow::Render
