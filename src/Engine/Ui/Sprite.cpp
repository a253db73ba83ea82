/*
 * Names the fields of sprites and their shapes to a visitor, then states the rules that drawing
 * them relies on.
 */
#include "Engine/Ui/Sprite.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Model.h"

namespace Furrow::Ui {

void SpriteShape::Fields(FieldVisitor& field) {
    field("Shape", Shape);
    field("At", At);
    field("Size", Size);
    field("Points", Points);
    field("Angles", Angles);
    field("Rotation", Rotation);
    field("Round", Round);
    field("Width", Width);
    field("Color", Color);
    field("Erase", Erase);
    // The distance to a circle divides by half the size, so neither side may be zero.
    field.Require(Size.x > 0 && Size.y > 0, "Size must be above 0");
    field.Require(Shape != Kind::Polygon || Points.size() >= 3, "A polygon needs three Points");
    field.Require(Shape != Kind::Line || Points.size() >= 2, "A line needs two Points");
    // A bare path has no inside; the width is what gives it one.
    field.Require((Shape != Kind::Line && Shape != Kind::Arc) || Width > 0, "A line or an arc needs a Width");
}

void Sprite::Fields(FieldVisitor& field) {
    field("Model", Model);
    field("Shapes", Shapes);
    field("Outline", Outline);
    field("OutlineColor", OutlineColor);
    // Fails both for a sprite with a model and shapes and for one with neither.
    field.Require((Model != nullptr) == Shapes.empty(), "A sprite needs either a Model or Shapes");
}

} // namespace Furrow::Ui
