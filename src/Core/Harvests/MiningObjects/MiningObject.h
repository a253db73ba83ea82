#pragma once

#include <map>
#include <span>
#include <string>

#include "Common/Inventories/ItemData.h"
#include "Common/Save/EntitySaveStates.h"
#include "Common/Views/ViewStagesData.h"
#include "Core/Interactions/Tools/MiningToolType.h"

namespace Furrow {

/// Something that is harvested with a tool. Its products come out in step with the hit points that it loses.
struct MiningObject {
    MiningToolType ToolType = MiningToolType::None;
    /// The whole yield of one harvest, from the object's config.
    std::span<const ItemData> Products;
    Ref<Node> SpawnRewardDummy;
    MiningObjectState* State = nullptr;
    /// What this harvest has given so far. It is not saved, as it follows from the health that is left.
    std::map<std::string, int> GivenItemCountByIds;

    /// The whole units that have come due at this share of health, which from now on count as given.
    int TakeDue(const ItemData& product, float healthLeft);
    void Respawn();
};

/// Stages that show the damage taken.
struct MiningObjectView {
    const ViewStagesData* Stages = nullptr;
};

} // namespace Furrow
