#pragma once

#include <vector>

#include "Common/Prefabs/PrefabsConfig.h"

namespace Furrow {

/// Times are in seconds. The probabilities are for one holder at one check, by what lies beside it.
struct WeedSpreadingSettings {
    float InitialDelay = 60;
    float AfterCompleteWeedingDelay = 60;
    float CheckInterval = 60;
    float NearMaxWeedsProbability = 0.8f;
    float NearAnyWeedsProbability = 0.5f;
    float NearEmptyCellProbability = 0.2f;
    float DefaultProbability = 0.05f;
    /// For the time away: so many checks count as one, in which a holder gains a weed at most.
    int OfflineSimulationBatchSize = 0;
    int MaxSimulationBatches = 0;
    std::vector<PrefabDataType> WeedPrefabTypes;
    bool Debug = false;
    bool RollCooldownDebug = false;

    void Fields(FieldVisitor& field);
};

} // namespace Furrow
