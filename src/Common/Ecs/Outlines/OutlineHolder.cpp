/*
 * Gathers an entity's outlines once, when it is registered, and applies visibility and colour to
 * that stored list.
 */
#include "Common/Ecs/Outlines/OutlineHolder.h"

#include "Common/Ecs/ProxyEcs.h"
#include "Engine/Render/Outline.h"

namespace Furrow {

void OutlineHolderComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<OutlineHolder>(entity).Outlines = ProxyOutline::GetOutlines(SceneNode());
}

OutlineList ProxyOutline::GetOutlines(const Node& root) {
    OutlineList outlines;
    for (auto* outline : ProxyEcs::GetComponentsInChildren<Render::Outline>(root)) {
        // The marker counts for its own node only; outlines on nodes below it are still collected.
        if (!outline->SceneNode().GetComponent<IgnoreOutlineControl>()) outlines.emplace_back(outline);
    }
    return outlines;
}

void ProxyOutline::SetSelect(const OutlineList& outlines, bool on) {
    for (const auto& outline : outlines) {
        // The list is not gathered again, so an entry whose outline has gone since is skipped.
        if (outline) outline->SetEnabled(on);
    }
}

void ProxyOutline::SetColor(const OutlineHolder& holder, const Color& color) {
    for (const auto& outline : holder.Outlines) {
        if (outline) outline->SetOutlineColor(color);
    }
}

} // namespace Furrow
