/*
 * Turns the settings of one tool into an entity that holds a Tool, one component for its kind and
 * its holster time. The view's node is registered first, because everything else is attached to
 * the entity which that returns.
 */
#include "Core/Interactions/Tools/ToolsFactory.h"

#include <stdexcept>

#include "Core/Entities/CoreFactory.h"
#include "Core/Interactions/Tools/Tool.h"
#include "Core/Interactions/Tools/ToolAnimation.h"
#include "Core/Interactions/Tools/ToolViewData.h"

namespace Furrow {

namespace {

template <class T>
T* GivenOrUnder(const Ref<T>& given, const Node& view) {
    return given ? given.Get() : view.GetComponentInChildren<T>(Inactive::Include);
}

// The dynamic type of the settings picks the component that the use systems filter on. A new
// settings class needs a branch here, or it ends in the throw.
void AddToolKind(PackedEntity tool, const ToolViewData& data) {
    if (const auto* mining = dynamic_cast<const MiningToolViewData*>(&data)) {
        tool.GetOrCreate<MiningTool>() = {mining->Type, mining->Damage, {}};
    } else if (dynamic_cast<const SeedingToolViewData*>(&data)) {
        tool.GetOrCreate<SeedingTool>();
    } else if (dynamic_cast<const DemolitionToolViewData*>(&data)) {
        tool.GetOrCreate<DemolitionTool>();
    } else {
        throw std::out_of_range("toolViewData");
    }
}

} // namespace

PackedEntity ToolsFactory::RegisterTool(const ToolViewData& toolViewData, float holsterAfkTime) {
    Node& view = *toolViewData.View;
    const PackedEntity tool = _factory.RegisterAndInit(view);
    tool.GetOrCreate<Tool>() = {toolViewData.UseToolAnimationTriggerName, GivenOrUnder(toolViewData.Animator, view),
                                GivenOrUnder(toolViewData.AnimationEventReceiver, view)};
    AddToolKind(tool, toolViewData);
    const float ownTime = toolViewData.OverrideHolsterAfkTime;
    // With a character time of 1, an override of 0 gives 1 and an override of 2.5 gives 2.5.
    tool.GetOrCreate<HolsterAfkTime>().Value = ownTime != 0 ? ownTime : holsterAfkTime;
    return tool;
}

} // namespace Furrow
