#pragma once

#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow::Render {
class Model;
}

namespace Furrow::Ui {

/// One stroke of a flat icon, on a square that runs from 0 to 100 with Y down.
struct SpriteShape {
    enum class Kind { Circle, Box, Polygon, Line, Arc };

    Kind Shape = Kind::Circle;
    Vec2 At{50};
    Vec2 Size{100};
    /// The corners of a polygon, or the stops of a line.
    std::vector<Vec2> Points;
    /// Where an arc starts and ends, clockwise from the top.
    Vec2 Angles{0, 360};
    /// Clockwise about `At`.
    float Rotation = 0;
    float Round = 0;
    /// The thickness of a line or an arc; any other shape that has one is drawn as its outline.
    float Width = 0;
    Furrow::Color Color;
    /// Cuts the shape out of what lies under it.
    bool Erase = false;

    void Fields(FieldVisitor& field);
};

/// A square picture for an `Image` or for a tag in a `Label`: a model's portrait, or flat shapes.
class Sprite final : public Asset {
public:
    /// Text finds a sprite by its file's name anywhere under this folder.
    static constexpr std::string_view Folder = "Sprites";

    const Render::Model* Model = nullptr;
    std::vector<SpriteShape> Shapes;
    /// An edge around all the shapes together.
    float Outline = 0;
    Color OutlineColor;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow::Ui
