#pragma once

#include <optional>
#include <string>

#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Ui {
class Sprite;
} // namespace Ui
class UIRewardCell;

enum class RewardViewType { Unknown = 0, InventoryItem = 1 };

/// What the hint of a reward cell says.
struct RewardHintData {
    std::string Title;
    std::string Description;
    std::optional<Color> TitleColor;
};

/// One cell of a reward window.
struct RewardViewData {
    std::string Text;
    const Ui::Sprite* Sprite = nullptr;
    Prefab<UIRewardCell> CellPrefab;
    RewardHintData HintData;
    RewardViewType Type = RewardViewType::Unknown;
};

} // namespace Furrow
