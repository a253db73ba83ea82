#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Rewards/RewardViewData.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

namespace Di {
class Container;
} // namespace Di

/// Changes what a grant gives.
struct RewardContext {
    float SoftItemMultiplier = 1;
};

/// Something that the player can be given. It grants itself, with services from the container.
class RewardData : public ContentObject {
public:
    /// Of the reward's first item.
    virtual std::string ItemId(Di::Container& container) const = 0;
    virtual double Count() const = 0;
    virtual void GiveReward(Di::Container& container, const RewardContext* context) const = 0;
    /// Grants again what a restored purchase should bring back.
    virtual void RestorePurchase() const = 0;
    /// Whether the player owns it already.
    virtual bool Has() const = 0;
    virtual std::optional<std::vector<RewardViewData>> GetViewDatas(Di::Container&) const { return std::nullopt; }
};

/// The kinds of reward that a cheat may grant.
class ICheatReward : public RewardData {};

using RewardList = std::vector<std::unique_ptr<RewardData>>;
using CheatRewardList = std::vector<std::unique_ptr<ICheatReward>>;

namespace RewardHelper {

/// Null for no reward, or one of another kind.
template <class T>
const T* TryGetRewardData(const RewardData* reward) {
    return dynamic_cast<const T*>(reward);
}

} // namespace RewardHelper

} // namespace Furrow
