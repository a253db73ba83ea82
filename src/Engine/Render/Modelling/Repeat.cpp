/*
 * Works out the matrices at which the copies of a model's part stand. Places asks the chosen
 * layout for a matrix per index, falls back to one unmoved copy, and then multiplies a random
 * variation onto each. The random numbers come from the caller's source in a fixed order, so a new
 * draw anywhere shifts those that follow it.
 */
#include "Engine/Render/Modelling/Repeat.h"

#include <cmath>

#include "Engine/Content/Fields.h"

namespace Furrow::Render {
namespace {

/// Steps of this share of a turn never line up, which spreads points evenly with no pattern to see.
constexpr float GoldenShare = 0.618034f;

// A layout with a count of 0 would otherwise end up in Places as one unmoved copy.
void RequireCopyCount(FieldVisitor& field, int count) {
    field.Require(count >= 1 && count <= 1000, "Count runs from 1 to 1000");
}

// Braces evaluate from left to right, so the draws go to x, y and z in that order. Three are used
// up even where the limit is 0.
Vec3 WithinPlusMinus(Vec3 limit, RandomSource& random) {
    return limit * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

} // namespace

Mat4 Repeat::InLine::Place(int index) const {
    const auto steps = static_cast<float>(index);
    const float along = Centered ? steps - static_cast<float>(Count - 1) / 2 : steps;
    return Math::Compose(Step * along, Math::FromEuler(Turn * along), Vec3(std::pow(Scale, steps)));
}

void Repeat::InLine::Fields(FieldVisitor& field) {
    field("Count", Count);
    field("Step", Step);
    field("Turn", Turn);
    field("Scale", Scale);
    field("Centered", Centered);
    RequireCopyCount(field, Count);
}

// Rows fill along x first, and the grid is centred on the origin. With a Count of 3 by 2, index 4
// is column 1 of row 1, which less (1, 0.5) gives (0, 0.5) steps.
Mat4 Repeat::InGrid::Place(int index) const {
    const Vec2 at = (Vec2(index % Count.x, index / Count.x) - Vec2(Count - 1) / 2.0f) * Step;
    return Math::Compose({at.x, 0, at.y}, {}, Vec3(1));
}

void Repeat::InGrid::Fields(FieldVisitor& field) {
    field("Count", Count);
    field("Step", Step);
    field.Require(Count.x >= 1 && Count.y >= 1 && Count.x <= 100 && Count.y <= 100, "Count runs from 1 to 100");
}

// Four copies over 360 degrees stand at 0, 90, 180 and 270, as a fifth would fall on the first.
// Over 90 degrees they stand at 0, 30, 60 and 90. A single copy counts one gap, or it would divide
// by zero. Each copy is turned to face outward.
Mat4 Repeat::InRing::Place(int index) const {
    // An open arc has a copy at both of its ends.
    const int gaps = std::abs(Arc) >= 360 || Count == 1 ? Count : Count - 1;
    const Quat turn = Math::AngleAxis(Start + Arc * static_cast<float>(index) / static_cast<float>(gaps), Axis::Up);
    return Math::Compose(turn * Axis::Forward * Radius, turn, Vec3(1));
}

void Repeat::InRing::Fields(FieldVisitor& field) {
    field("Count", Count);
    field("Radius", Radius);
    field("Arc", Arc);
    field("Start", Start);
    RequireCopyCount(field, Count);
}

// Each index draws from its own slice of the spread, so copies do not bunch up: index 2 of 4 with
// a draw of 0.5 gets (2 + 0.5) / 4 = 0.625. Size goes before Shell, and Shell before Radius. All
// three use the same three draws.
Mat4 Repeat::Scattered::Place(int index, float phase, RandomSource& random) const {
    const auto count = static_cast<float>(Count);
    const float along = (static_cast<float>(index) + random.Range(0.1f, 0.9f)) / count;
    const float wobble = random.Range(-0.12f, 0.12f) / std::sqrt(count);
    const float round = Math::Repeat(phase + static_cast<float>(index) * GoldenShare + wobble, 1);
    const Quat yaw = Math::AngleAxis(random.Range(0.0f, 360.0f), Axis::Up);
    if (Size) return Math::Compose({(along - 0.5f) * Size->x, 0, (round - 0.5f) * Size->y}, yaw, Vec3(1));

    const Vec3 outward = Math::AngleAxis(round * 360, Axis::Up) * Axis::Forward;
    // The root keeps the density even, as a quarter of the disc's area lies within half of its
    // radius.
    if (!Shell) return Math::Compose(outward * Radius * std::sqrt(along), yaw, Vec3(1));

    // Runs from the top at 1 down to -0.5, somewhat below the middle. Equal steps of height cover
    // equal areas of a ball.
    const float height = 1 - 1.5f * along;
    const Vec3 direction = outward * std::sqrt(1 - height * height) + Axis::Up * height;
    return Math::Compose(direction * *Shell, Math::FromToRotation(Axis::Up, direction) * yaw, Vec3(1));
}

void Repeat::Scattered::Fields(FieldVisitor& field) {
    field("Count", Count);
    field("Radius", Radius);
    field("Size", Size);
    field("Shell", Shell);
    RequireCopyCount(field, Count);
}

void Repeat::Variation::Fields(FieldVisitor& field) {
    field("At", At);
    field("Turn", Turn);
    field("Scale", Scale);
    field("Tone", Tone);
}

std::vector<Mat4> Repeat::Places(RandomSource& random) const {
    std::vector<Mat4> places;
    // Drawn once for all scattered copies, and also when nothing is scattered.
    const float phase = random.Value();
    for (int index = 0; Line && index < Line->Count; ++index) places.push_back(Line->Place(index));
    for (int index = 0; Grid && index < Grid->Count.x * Grid->Count.y; ++index) places.push_back(Grid->Place(index));
    for (int index = 0; Ring && index < Ring->Count; ++index) places.push_back(Ring->Place(index));
    for (int index = 0; Scatter && index < Scatter->Count; ++index) {
        places.push_back(Scatter->Place(index, phase, random));
    }
    for (const Placement& copy : Copies) places.push_back(copy.Matrix());
    if (places.empty()) places.emplace_back(1.0f);

    for (Mat4& place : places) {
        const Vec3 shift = WithinPlusMinus(Vary.At, random);
        const Quat turn = Math::FromEuler(WithinPlusMinus(Vary.Turn, random));
        // Multiplied on the right, so the shift and turn happen in the copy's own space and follow
        // its turn and scale. A Vary.Scale of 0.2 gives sizes from 0.8 to 1.2.
        place *= Math::Compose(shift, turn, Vec3(1 + random.Range(-1.0f, 1.0f) * Vary.Scale));
    }
    return places;
}

void Repeat::Fields(FieldVisitor& field) {
    field("Line", Line);
    field("Grid", Grid);
    field("Ring", Ring);
    field("Scatter", Scatter);
    field("Copies", Copies);
    field("Vary", Vary);
    // Each term counts as 0 or 1. Two layouts at once would add their copies up in Places, not
    // repeat one by the other.
    field.Require(!!Line + !!Grid + !!Ring + !!Scatter + !Copies.empty() <= 1,
                  "a part takes one repeat; put it in a group to repeat it again");
}

} // namespace Furrow::Render
