#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Modelling/Faces.h"

namespace Furrow::Render {

class Model;

/// The same model gives the same mesh every time, and the same random choices at both ranges.
Mesh BuildMesh(const Model& model, Range range);
/// Splits the faces into triangles, which share the vertices that are equal.
Mesh Weld(const Faces& faces);
/// A white ball of diameter 1.
const Mesh& BallMesh();

} // namespace Furrow::Render
