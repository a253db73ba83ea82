/*
 * Describes a reward as a list of alternatives, each with its items and the condition that selects
 * them.
 */
#pragma once

#include "Common/Conditions/Condition.h"
#include "Common/Inventories/ItemData.h"
#include "Common/Rewards/RewardData.h"

namespace Furrow {

struct GiveItemsByConditionSetup {
    std::vector<ItemData> Items;
    // The type needs its namespace, since the member of the same name hides it inside this struct.
    std::unique_ptr<Furrow::Condition> Condition;

    void Fields(FieldVisitor& field);
};

/// The items of the first alternative whose condition holds at the time of asking.
class GiveItemsByCondition final : public ICheatReward {
public:
    std::vector<GiveItemsByConditionSetup> ItemsByCondition;

    std::string ItemId(Di::Container& container) const override;
    // Without a container the conditions cannot be checked, so no count can be chosen.
    double Count() const override { return 0; }
    void GiveReward(Di::Container& container, const RewardContext* context) const override;
    void RestorePurchase() const override {}
    // Never owned, so it can be granted again and keeps its product on sale.
    bool Has() const override { return false; }
    std::optional<std::vector<RewardViewData>> GetViewDatas(Di::Container& container) const override;

    void Fields(FieldVisitor& field) override;

private:
    const GiveItemsByConditionSetup* ChooseSetup(Di::Container& container) const;
};

} // namespace Furrow
