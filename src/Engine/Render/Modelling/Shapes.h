#pragma once

#include "Engine/Render/Modelling/Faces.h"

namespace Furrow::Render {

struct ModelPart;

/// The faces of the part's primitive, white and in its own space; none for a group, another model or a terrain.
Faces BuildShape(const ModelPart& part);

} // namespace Furrow::Render
