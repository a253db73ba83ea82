/*
 * Reads the parts of a model from content and refuses values that the mesh builder cannot work
 * with. Each check reads members that the `field` calls above it have filled, so it has to stay
 * below them. Parts can hold parts or name a model, which is how groups nest.
 */
#include "Engine/Render/Modelling/ModelPart.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Model.h"

namespace Furrow::Render {

void Paints::Read(const ValueReader& reader) {
    if (reader.Value().IsArray()) return Codec<std::vector<Paint>>::Read(reader, List);
    // A single paint is read as a list of one, so the builder only has to deal with lists.
    List.resize(1);
    List[0].Read(reader);
}

void NestedModel::Read(const ValueReader& reader) {
    Codec<const Render::Model*>::Read(reader, Model);
    // `Model::Fields` sets the flag at its very end, after its parts, so a model that is met again
    // inside itself still has it false.
    if (Model && !Model->IsRead()) reader.Fail("a model cannot contain itself");
}

void ModelPart::ShapeFields(FieldVisitor& field) {
    field("Box", Box);
    field("Sphere", Sphere);
    field("Roof", Roof);
    field("Cylinder", Cylinder);
    field("Cone", Cone);
    field("Torus", Torus);
    field("Leaf", Leaf);
    field("Disc", Disc);
    field("Lathe", Lathe);
    field("Extrude", Extrude);
    field("Tube", Tube);
    field("Terrain", Terrain);
    field("Parts", Parts);
    field("Model", Nested);
    // Each `!!` gives 0 or 1, so the sum counts the shapes: a box with a lathe makes 2, and a part
    // with none makes 0. Both are refused.
    const int shapes = !!Box + !!Sphere + !!Roof + !!Cylinder + !!Cone + !!Torus + !!Leaf + !!Disc + !Lathe.empty() +
                       !Extrude.empty() + !Tube.empty() + !!Terrain + !Parts.empty() + !!Nested.Model;
    field.Require(shapes == 1, "a part needs exactly one shape");
    // No points means that the shape is not used, so only a single one is wrong.
    field.Require(Lathe.size() != 1 && Tube.size() != 1, "a lathe or a tube needs two points or more");
    field.Require(Extrude.empty() || (Extrude.size() >= 3 && Extrude.size() <= 256), "an outline has 3 to 256 points");

    field("Sides", Sides);
    field("Segments", Segments);
    field("Detail", Detail);
    field("Bevel", Bevel);
    field("Ribs", Ribs);
    field("Depth", Depth);
    field("Fold", Fold);
    field("Widest", Widest);
    field("Centered", Centered);
    field.Require(Sides.value_or(3) >= 3 && Sides.value_or(3) <= 128, "Sides runs from 3 to 128");
    field.Require(Segments.value_or(1) >= 1 && Segments.value_or(1) <= 128, "Segments runs from 1 to 128");
    field.Require(Detail >= 0 && Detail <= 8, "Detail runs from 0 to 8");
    field.Require(Widest > 0 && Widest < 1, "Widest lies between 0 and 1");
}

void ModelPart::Fields(FieldVisitor& field) {
    ShapeFields(field);
    field("Taper", Taper);
    field("Twist", Twist);
    field("Bend", Bend);
    field("Jitter", Jitter);
    field("Smooth", Smooth);
    field("LitFromAbove", LitFromAbove);
    field("Scale", Scale);
    field("Turn", Turn);
    field("At", At);
    // Reads into the same visitor, so the fields of a repeat stand beside the part's own and not
    // under a name.
    Repeat.Fields(field);
    field("Mirror", Mirror);
    // `AddMirrorImages` uses each letter as an index into a vector, so another letter would reach
    // outside it.
    field.Require(Mirror.size() <= 3 && Mirror.find_first_not_of("XYZ") == std::string::npos,
                  "Mirror is made of the letters X, Y and Z");
    field("Seed", Seed);
    field("Color", Color);
    field("Stripes", Stripes);
    field("Top", Top);
    field("Recolor", Recolor);
    field("Tone", Tone);
    field("Glow", Glow);
}

} // namespace Furrow::Render
