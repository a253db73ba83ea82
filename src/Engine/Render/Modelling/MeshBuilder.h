#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Modelling/Faces.h"

namespace Furrow::Render {

class Model;

/// The same model gives the same mesh every time.
Mesh BuildMesh(const Model& model);
/// Splits the faces into triangles, which share the vertices that are equal.
Mesh Weld(const Faces& faces);
/// A white ball of diameter 1.
const Mesh& BallMesh();

} // namespace Furrow::Render
