/*
 * Maps the content's field names to the settings for weed spreading and for the planting, harvest
 * and growth stage effects.
 */
#include "Core/Harvests/HarvestSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void HarvestSettings::Fields(FieldVisitor& field) {
    field("WeedSpreadingSettings", WeedSpreadingSettings);
    field("PlantingEffectData", PlantingEffectData);
    field("HarvestEffectData", HarvestEffectData);
    field("ChangeGrowthStageEffectData", ChangeGrowthStageEffectData);
}

} // namespace Furrow
