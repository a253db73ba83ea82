/*
 * Paints flat shapes by measuring how far each pixel's centre lies from each shape's edge and
 * turning that distance into coverage, which smooths the edges without a larger picture.
 * RasterizeShapes maps pixels onto the icon's square, ShadeShapes layers the shapes in list order,
 * and DistanceToShape turns the point into the shape's frame and picks a formula. Colours stay
 * premultiplied, so layering is a scale and a sum.
 */
#include "Engine/Ui/SpriteRaster.h"

#include <algorithm>
#include <cmath>

#include "Engine/Base/Bytes.h"
#include "Engine/Ui/Sprite.h"

// Every distance here is signed: below zero inside the shape.
namespace Furrow::Ui {
namespace {

constexpr float FarOutside = 1000;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Clamping the share along the segment measures to its nearer end beyond it, which gives
    // strokes round caps.
    return glm::length(point - from - along * Math::Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& stops) {
    float distance = FarOutside;
    for (std::size_t index = 1; index < stops.size(); ++index) {
        distance = std::min(distance, DistanceToSegment(point, stops[index - 1], stops[index]));
    }
    return distance;
}

float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // Each edge that a ray to the right crosses flips the side. The uneven comparison counts a
        // shared corner once and skips level edges, which also keeps the division below from
        // dividing by zero.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    const float distance =
        std::min(DistanceToPath(point, corners), DistanceToSegment(point, corners.back(), corners.front()));
    return inside ? -distance : distance;
}

float DistanceToBox(Vec2 offset, Vec2 half, float round) {
    // A radius larger than the box allows is cut to its shorter half: a 40 by 20 box with a Round
    // of 50 gets 10.
    const float radius = std::min({round, half.x, half.y});
    const Vec2 beyond = glm::abs(offset) - half + radius;
    return glm::length(glm::max(beyond, Vec2())) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// Exact for a circle, and close enough near an ellipse's edge.
float DistanceToEllipse(Vec2 offset, Vec2 half) {
    const float scaled = glm::length(offset / half);
    // At the very centre the formula below would divide zero by zero.
    if (scaled < 0.001f) return -std::min(half.x, half.y);
    return scaled * (scaled - 1) / glm::length(offset / (half * half));
}

float DistanceToArc(Vec2 offset, float radius, Vec2 angles) {
    // With Y down, these arguments put 0 at the top and 90 at the right, clockwise.
    const float angle = glm::degrees(std::atan2(offset.x, -offset.y));
    // Wrapping the difference lets an arc pass the top: from 300 to 420, an angle of 10 lies 70
    // along its 120 degrees.
    if (Math::Repeat(angle - angles.x, 360) <= angles.y - angles.x) return std::abs(glm::length(offset) - radius);
    const auto toEnd = [&](float end) {
        return glm::distance(offset, Vec2(std::sin(glm::radians(end)), -std::cos(glm::radians(end))) * radius);
    };
    return std::min(toEnd(angles.x), toEnd(angles.y));
}

float DistanceToShape(const SpriteShape& shape, Vec2 point) {
    Vec2 offset = point - shape.At;
    if (shape.Rotation != 0) {
        const float sine = std::sin(glm::radians(shape.Rotation));
        const float cosine = std::cos(glm::radians(shape.Rotation));
        // Turns the point backwards instead of the shape forwards.
        offset = {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
    }
    float distance = FarOutside;
    switch (shape.Shape) {
    case SpriteShape::Kind::Circle: distance = DistanceToEllipse(offset, shape.Size * 0.5f); break;
    case SpriteShape::Kind::Box: distance = DistanceToBox(offset, shape.Size * 0.5f, shape.Round); break;
    // Points are given on the icon's square, so `At` is added back and serves only as the pivot.
    // Round grows a polygon outward, while a box keeps its size.
    case SpriteShape::Kind::Polygon: distance = DistanceToPolygon(shape.At + offset, shape.Points) - shape.Round; break;
    case SpriteShape::Kind::Line: distance = DistanceToPath(shape.At + offset, shape.Points); break;
    case SpriteShape::Kind::Arc: distance = DistanceToArc(offset, shape.Size.x * 0.5f, shape.Angles); break;
    }
    // Leaves a band centred on the edge: with a Width of 6, a point 2 away on either side measures
    // -1.
    return shape.Width > 0 ? std::abs(distance) - shape.Width * 0.5f : distance;
}

Vec4 Premultiplied(const Color& color, float coverage) {
    return Vec4(color.R, color.G, color.B, 1) * color.A * coverage;
}

Vec4 ShadeShapes(const Sprite& sprite, Vec2 point, float pixel) {
    const auto coverage = [&](float distance) { return Math::Clamp01(0.5f - distance / pixel); };
    Vec4 picture;
    float nearest = FarOutside;
    for (const SpriteShape& shape : sprite.Shapes) {
        const float distance = DistanceToShape(shape, point);
        const Vec4 ink = Premultiplied(shape.Color, coverage(distance));
        // An erasing shape fades what is there by its coverage and alpha and adds nothing.
        picture = picture * (1 - ink.a) + (shape.Erase ? Vec4() : ink);
        // The smaller distance joins shapes and the larger, negated one cuts, so the outline also
        // follows the erased edges.
        nearest = shape.Erase ? std::max(nearest, -distance) : std::min(nearest, distance);
    }
    if (sprite.Outline <= 0) return picture;
    // The outline fills only what the picture leaves uncovered, and so lies beneath it.
    return picture + Premultiplied(sprite.OutlineColor, coverage(nearest - sprite.Outline)) * (1 - picture.a);
}

} // namespace

std::vector<std::uint8_t> RasterizeShapes(const Sprite& sprite, int size, int margin) {
    // Units of the icon for one pixel, which needs a size above twice the margin. A size of 120
    // with a margin of 10 gives 1.
    const float pixel = 100.0f / static_cast<float>(size - 2 * margin);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size * 4);
    // Starts from the largest Y, the icon's bottom, because the bottom row comes first.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const Vec4 color = ShadeShapes(sprite, (Vec2(x - margin, y - margin) + 0.5f) * pixel, pixel);
            for (int channel = 0; channel < 4; ++channel) pixels.push_back(ToByte(color[channel]));
        }
    }
    return pixels;
}

} // namespace Furrow::Ui
