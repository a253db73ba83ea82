/*
 * Adds the render types to the registry through one function, first the palette, model and
 * material and then the camera, environment, mesh, layer and outline types.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Environment.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Modelling/Palette.h"
#include "Engine/Render/Outline.h"

namespace Furrow::Render {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Palette, Model, Material>();
    types.Add<Camera, VirtualCamera, Environment, MeshRenderer, HeldLayer, Outline>();
}

} // namespace Furrow::Render
