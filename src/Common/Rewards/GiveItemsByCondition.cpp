/*
 * Picks one item list by condition and then treats it as a plain item reward. The choice is not
 * stored: each call checks the conditions afresh, so two calls can differ if the game's state
 * changed between them.
 */
#include "Common/Rewards/GiveItemsByCondition.h"

#include "Common/Conditions/IConditionService.h"
#include "Common/Rewards/ItemRewards.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"

namespace Furrow {

void GiveItemsByConditionSetup::Fields(FieldVisitor& field) {
    field("Items", Items);
    field("Condition", Condition);
}

// List order is priority, so a broad condition placed first hides those after it. The result
// points into `ItemsByCondition`, and null means that no condition held.
const GiveItemsByConditionSetup* GiveItemsByCondition::ChooseSetup(Di::Container& container) const {
    auto& conditions = container.Resolve<IConditionService>();
    for (const GiveItemsByConditionSetup& setup : ItemsByCondition) {
        if (conditions.CheckCondition(setup.Condition.get())) return &setup;
    }
    return nullptr;
}

std::string GiveItemsByCondition::ItemId(Di::Container& container) const {
    const auto* setup = ChooseSetup(container);
    return setup && !setup->Items.empty() ? setup->Items.front().Id() : "";
}

void GiveItemsByCondition::GiveReward(Di::Container& container, const RewardContext* context) const {
    if (const auto* setup = ChooseSetup(container)) ItemRewards::Give(setup->Items, container, context);
}

std::optional<std::vector<RewardViewData>> GiveItemsByCondition::GetViewDatas(Di::Container& container) const {
    const auto* setup = ChooseSetup(container);
    // No match gives no value at all, whereas a matching setup with no items gives an empty list.
    if (!setup) return std::nullopt;
    return ItemRewards::Views(setup->Items);
}

void GiveItemsByCondition::Fields(FieldVisitor& field) { field("ItemsByCondition", ItemsByCondition); }

} // namespace Furrow
