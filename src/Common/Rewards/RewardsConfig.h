/*
 * Declares the shared reward settings: the fallback cell prefab and the show logic data, which the
 * config owns.
 */
#pragma once

#include <memory>

#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class RewardWindowShowLogicData;
class UIRewardCell;

/// How reward windows look and unfold.
class RewardsConfig final : public Asset {
public:
    RewardsConfig();
    ~RewardsConfig() override;

    Prefab<UIRewardCell> DefaultRewardCellPrefab;
    // May be null. Logics made from it can refer back to it, so the config must outlive them.
    std::unique_ptr<RewardWindowShowLogicData> PurchaseBoughtRewardsLogicData;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
