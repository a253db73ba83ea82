/*
 * Hands the mesh renderers at and under its node to the draw list for outlining. They are
 * collected at the first Submit after a Rebind, so children added later wait for the next one.
 */
#include "Engine/Render/Outline.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/DrawListBuilder.h"
#include "Engine/Render/MeshRenderer.h"

namespace Furrow::Render {

void Outline::OnEnable() {
    Drawable::OnEnable();
    Rebind();
}

void Outline::Submit(DrawListBuilder& builder) {
    if (!_bound) {
        const auto found = SceneNode().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
        _renderers.assign(found.begin(), found.end());
        _bound = true;
    }
    for (const auto& renderer : _renderers) {
        // Checked each time, so a renderer that is switched on later shows without a Rebind.
        if (renderer && renderer->IsActiveAndEnabled()) builder.AddOutline(*renderer, _color, _width);
    }
}

void Outline::Fields(FieldVisitor& field) {
    field("OutlineColor", _color);
    field("OutlineWidth", _width);
}

} // namespace Furrow::Render
