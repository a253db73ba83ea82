/*
 * Switches outlines on and off, changing the Outlined tag along with them. The filters rely on
 * that tag to pick just the entities whose outline has to change.
 */
#include "Common/Ecs/Outlines/OutlineFeature.h"

#include "Common/Ecs/ProxyFeature.h"

namespace Furrow {

void OutlineSystem::Run() {
    for (auto [entity, holder, request] : _requested) {
        ProxyOutline::SetColor(holder, request.Color);
        ProxyOutline::SetSelect(holder, true);
        _world.Add<Outlined>(entity);
    }
    for (auto [entity, holder] : _unwanted) SwitchOff(entity, holder);
    // Destroy wins over a request that is still present, and _requested leaves such entities out,
    // so the outline does not come back on.
    for (auto [entity, holder] : _doomed) SwitchOff(entity, holder);
}

void OutlineSystem::SwitchOff(Ecs::Entity entity, const OutlineHolder& holder) {
    ProxyOutline::SetSelect(holder, false);
    _world.Del<Outlined>(entity);
}

void AlwaysOutlineSystem::Run() {
    for (auto [entity, holder] : _waiting) {
        // No colour is set here, so the outline shows in the one it already has.
        ProxyOutline::SetSelect(holder, true);
        _waiting.World().Add<Outlined>(entity);
    }
}

OutlineFeature::OutlineFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory).Add<AlwaysOutlineSystem>().Add<OutlineSystem>();
}

} // namespace Furrow
