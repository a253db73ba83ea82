/*
 * Binds the settings of a tool to named content fields and requires each tool to have a view.
 */
#include "Core/Interactions/Tools/ToolViewData.h"

#include "Core/Interactions/Tools/ToolAnimation.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void ToolViewData::Fields(FieldVisitor& field) {
    field("View", View);
    field("UseToolAnimationTriggerName", UseToolAnimationTriggerName);
    field("Animator", Animator);
    field("AnimationEventReceiver", AnimationEventReceiver);
    field("OverrideHolsterAfkTime", OverrideHolsterAfkTime);
    // ToolsFactory::RegisterTool dereferences View without a check and relies on this.
    field.Require(static_cast<bool>(View), "View must be set");
}

void MiningToolViewData::Fields(FieldVisitor& field) {
    // Keeps the base fields and the View requirement for mining tools too.
    ToolViewData::Fields(field);
    field("ToolType", Type);
    field("Damage", Damage);
}

} // namespace Furrow
