/*
 * Reads the level table from content and finds steps in it. A level is the index of the step that
 * leads out of it, so level 0 reads the first entry. The two lookups that fall back to the nearest
 * step bring the level into range and then go through the bounds check of TryGetNextLevelData.
 */
#include "Core/Inventories/Levels/LevelsConfig.h"

#include <algorithm>

#include "Common/Inventories/CurrencyConfig.h"
#include "Core/Inventories/Levels/ShowRewardCell.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void ShowRewardData::Fields(FieldVisitor& field) {
    field("HeaderText", HeaderText);
    field("Text", Text);
    field("IsNew", IsNew);
    field("Count", Count);
    field("Sprite", Sprite);
    field("CellPrefab", CellPrefab);
    // ShowRewardPanel instantiates this prefab for each entry without a test of its own.
    field.Require(static_cast<bool>(CellPrefab), "CellPrefab must be set");
}

void LevelData::Fields(FieldVisitor& field) {
    field("RequireExp", RequireExp);
    field("Rewards", Rewards);
    field("ShowRewardDatas", ShowRewardDatas);
}

const LevelData* LevelsConfig::TryGetNextLevelData(int level) const {
    return level >= 0 && level < std::ssize(LevelDatas) ? &LevelDatas[static_cast<std::size_t>(level)] : nullptr;
}

const LevelData* LevelsConfig::GetNextOrLastLevelData(int level) const {
    // With three entries, level 7 becomes 2 and level -1 becomes 0.
    return TryGetNextLevelData(Math::Clamp(level, 0, static_cast<int>(LevelDatas.size()) - 1));
}

const LevelData* LevelsConfig::GetCurrentOrLastLevelData(int level) const {
    // The step that led to a level is one entry back, so level 3 gives entry 2. No step leads to
    // level 0, so it counts as 1 and gives entry 0.
    return GetNextOrLastLevelData(std::max(level, 1) - 1);
}

void LevelsConfig::Fields(FieldVisitor& field) {
    field("LevelItemConfig", LevelItemConfig);
    field("ExpItemConfig", ExpItemConfig);
    field("LevelDatas", LevelDatas);
    // ProxyLevelService reads the ids of both without testing for null.
    field.Require(LevelItemConfig && ExpItemConfig, "LevelItemConfig and ExpItemConfig are required");
}

} // namespace Furrow
