/*
 * Turns the outline requests gathered on each object into lit or unlit outlines. Run touches the
 * outlines only when the request differs from what was last applied, then clears it, so a request
 * has to be made again in every pass to stay lit.
 */
#include "Core/Interactions/Outlines/InteractOutlineSystem.h"

#include "Common/Utils/ListHelper.h"
#include "Engine/Render/Outline.h"

namespace Furrow {

void InteractOutlineSystem::Run() {
    _litInThisPass.clear();
    for (auto [entity, outlines] : _objects) {
        // WasInit forces the first pass through even though both statuses are empty, which puts
        // the outlines out at the start.
        if (!outlines.WasInit || outlines.NewStatus != outlines.Status) {
            outlines.WasInit = true;
            outlines.Status = outlines.NewStatus;
            for (const InteractOutlineData& group : outlines.Datas) Apply(group, outlines.Status);
        }
        outlines.NewStatus.reset();
    }
    // Cleared only after all objects are done, so the flag also guards outlines that objects
    // share.
    for (Render::Outline* outline : _litInThisPass) outline->CanShowFlag = false;
}

void InteractOutlineSystem::Apply(const InteractOutlineData& group,
                                  const std::optional<InteractOutlineStatus>& status) {
    const bool wanted = status && Helper::Contains(group.ActionTypes, status->TriggerType);
    for (Render::Outline* outline : group.Outlines) {
        // The flag keeps a later group from putting out what an earlier one has lit.
        if (!outline || outline->CanShowFlag) continue;
        outline->SetEnabled(wanted);
        outline->CanShowFlag = wanted;
        if (wanted) _litInThisPass.push_back(outline);
        if (status) outline->SetOutlineColor(status->Color);
    }
}

} // namespace Furrow
