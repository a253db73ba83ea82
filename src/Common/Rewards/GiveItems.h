/*
 * Declares a reward whose items are known without asking the container, and which can be given any
 * number of times.
 */
#pragma once

#include "Common/Inventories/ItemData.h"
#include "Common/Rewards/RewardData.h"

namespace Furrow {

class Condition;

/// A fixed list of items.
class GiveItems final : public ICheatReward {
public:
    std::vector<ItemData> ItemDatas;

    std::string ItemId(Di::Container& container) const override;
    double Count() const override;
    void GiveReward(Di::Container& container, const RewardContext* context) const override;
    void RestorePurchase() const override {}
    // A product with such a reward never counts as bought, and restoring it hands out nothing.
    bool Has() const override { return false; }
    std::optional<std::vector<RewardViewData>> GetViewDatas(Di::Container& container) const override;
    std::string ToString() const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
