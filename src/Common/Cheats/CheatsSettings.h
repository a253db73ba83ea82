#pragma once

#include <string>
#include <vector>

#include "Common/Rewards/RewardData.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class CheatCanvas;

struct CheatItemData {
    /// The button's name and text.
    std::string Name;
    CheatRewardList Rewards;
    /// What is printed on a key.
    std::string KeyCode = "1";

    void Fields(FieldVisitor& field);
};

class CheatsSettings final : public Asset {
public:
    std::string CheatsDefine = "CHEATS";
    std::vector<CheatItemData> Datas;
    Prefab<CheatCanvas> CheatCanvasPrefab;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
