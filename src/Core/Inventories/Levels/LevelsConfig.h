#pragma once

#include <string>
#include <vector>

#include "Common/Rewards/RewardData.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

class CurrencyConfig;
class ShowRewardCell;

/// One entry of the new-level window. It only shows: the step's `Rewards` are what is granted.
struct ShowRewardData {
    std::string HeaderText;
    std::string Text;
    bool IsNew = false;
    int Count = 0;
    const Ui::Sprite* Sprite = nullptr;
    Prefab<ShowRewardCell> CellPrefab;

    void Fields(FieldVisitor& field);
};

/// The step from one level to the next.
struct LevelData {
    float RequireExp = 0;
    RewardList Rewards;
    std::vector<ShowRewardData> ShowRewardDatas;

    void Fields(FieldVisitor& field);
};

/// The table of levels. They count from 0 here, and the player sees one more.
class LevelsConfig final : public Asset {
public:
    const CurrencyConfig* LevelItemConfig = nullptr;
    const CurrencyConfig* ExpItemConfig = nullptr;
    std::vector<LevelData> LevelDatas;

    /// Null at the last level.
    const LevelData* TryGetNextLevelData(int level) const;
    /// These two give the nearest step for a level outside the table, and null only when it is empty.
    const LevelData* GetNextOrLastLevelData(int level) const;
    const LevelData* GetCurrentOrLastLevelData(int level) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
