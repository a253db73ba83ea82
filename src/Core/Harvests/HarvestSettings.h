#pragma once

#include "Common/Ecs/Effects/EffectRequests.h"
#include "Core/Harvests/Weeds/WeedSpreadingSettings.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// The farm's effects, and how its weeds spread.
class HarvestSettings final : public Asset {
public:
    Furrow::WeedSpreadingSettings WeedSpreadingSettings;
    SpawnEffectData PlantingEffectData;
    SpawnEffectData HarvestEffectData;
    SpawnEffectData ChangeGrowthStageEffectData;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
