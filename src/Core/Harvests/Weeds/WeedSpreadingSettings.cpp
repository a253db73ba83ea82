/*
 * Names each weed setting for the field visitor, then states the two conditions that the values
 * must meet.
 */
#include "Core/Harvests/Weeds/WeedSpreadingSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void WeedSpreadingSettings::Fields(FieldVisitor& field) {
    field("InitialDelay", InitialDelay);
    field("AfterCompleteWeedingDelay", AfterCompleteWeedingDelay);
    field("CheckInterval", CheckInterval);
    field("NearMaxWeedsProbability", NearMaxWeedsProbability);
    field("NearAnyWeedsProbability", NearAnyWeedsProbability);
    field("NearEmptyCellProbability", NearEmptyCellProbability);
    field("DefaultProbability", DefaultProbability);
    field("OfflineSimulationBatchSize", OfflineSimulationBatchSize);
    field("MaxSimulationBatches", MaxSimulationBatches);
    field("WeedPrefabTypes", WeedPrefabTypes);
    field("Debug", Debug);
    field("RollCooldownDebug", RollCooldownDebug);
    // The default of 0 fails this check, so a usable batch size has to come from the content.
    field.Require(OfflineSimulationBatchSize >= 1, "OfflineSimulationBatchSize must be at least 1");
    // Each new weed takes its template from this list, which is empty by default, so at least one
    // entry is needed.
    field.Require(!WeedPrefabTypes.empty(), "WeedPrefabTypes must name a template");
}

} // namespace Furrow
