/*
 * Reads a model's settings and builds its near and far mesh on first request, after which each is
 * kept. `Bounds` comes from the near mesh, so asking for it can set off a build.
 */
#include "Engine/Render/Model.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Modelling/MeshBuilder.h"
#include "Engine/Render/Modelling/ModelPart.h"

namespace Furrow::Render {

Model::Model() = default;
// Defined here because destroying the parts needs the complete `ModelPart`.
Model::~Model() = default;

const Mesh& Model::Mesh() const {
    if (!_mesh) _mesh = std::make_shared<Render::Mesh>(BuildMesh(*this, Range::Near));
    return *_mesh;
}

const Mesh& Model::FarMesh() const {
    if (_farMesh) return *_farMesh;
    _farMesh = std::make_shared<Render::Mesh>(BuildMesh(*this, Range::Far));
    // With 1000 near triangles, 800 far ones stay and 801 do not. The call to `Mesh` also makes
    // sure that `_mesh` is set.
    if (_farMesh->TriangleCount() * 10 > Mesh().TriangleCount() * 8) _farMesh = _mesh;
    return *_farMesh;
}

const Bounds& Model::Bounds() const { return Mesh().Bounds; }

const Material& Model::Material() const { return _material ? *_material : Render::Material::Default(); }

void Model::Fields(FieldVisitor& field) {
    field("Parts", _parts);
    field("Material", _material);
    field("Sway", _sway);
    field("GroundShade", _groundShade);
    field("IconTurn", _iconTurn);
    field("IconZoom", _iconZoom);
    field.Require(!_parts.empty(), "a model needs a part");
    field.Require(_iconZoom > 0, "IconZoom must be above 0");
    _read = true;
}

} // namespace Furrow::Render
