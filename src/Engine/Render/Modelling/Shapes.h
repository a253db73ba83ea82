#pragma once

#include "Engine/Render/Modelling/Faces.h"

namespace Furrow::Render {

struct ModelPart;

/// The faces of the part's primitive, white and in its own space; none for a group, another model or a terrain.
Faces BuildShape(const ModelPart& part);
/// The same from afar, where the model has scaled the part by so much.
Faces BuildFarShape(ModelPart part, float scale);

} // namespace Furrow::Render
