/*
 * Fades a highlight by writing white with the given alpha to its renderer's material, and does
 * nothing without a renderer.
 */
#include "Core/ObjectPlacements/GridCellHighlight.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/MeshRenderer.h"

namespace Furrow {

void GridCellHighlight::SetAlpha(float alpha) {
    if (_renderer) _renderer->Material().SetColor(Render::PropertyToId("_BaseColor"), {1, 1, 1, alpha});
}

void GridCellHighlight::Fields(FieldVisitor& field) { field("Renderer", _renderer); }

} // namespace Furrow
