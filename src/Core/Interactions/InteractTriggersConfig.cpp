/*
 * Names the interaction settings for the content system and finds the settings of one kind. Each
 * Fields method hands its members to the visitor under a string key, and the config nests: its
 * records are InteractActionData, which in turn hold one of the search data classes.
 * GetInteractActionData reads the filled map and falls back to DefaultData, so a caller gets a
 * record even for a kind that is not listed.
 */
#include "Core/Interactions/InteractTriggersConfig.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow {

void RangeSearchTargetLogicData::Fields(FieldVisitor& field) { field("Range", Range); }

void RaycastSearchTargetLogicData::Fields(FieldVisitor& field) { field("Range", Range); }

void ScreenSpaceSearchTargetLogicData::Fields(FieldVisitor& field) {
    field("Range", Range);
    field("ScreenRadiusPercentage", ScreenRadiusPercentage);
    field("ClosestScoreRangeWeight", ClosestScoreRangeWeight);
}

void InteractActionData::Fields(FieldVisitor& field) {
    field("InteractionLogicType", InteractionLogicType);
    // Held by a pointer to the base class, so the object behind it decides which of the three
    // field sets above applies.
    field("SearchTargetLogicData", SearchTargetLogicData);
    field("FirstDelay", FirstDelay);
    field("PrepareTime", PrepareTime);
    field("RepeatClickDelay", RepeatClickDelay);
    field("MarkerIcon", MarkerIcon);
    field("MainButtonIcon", MainButtonIcon);
    field("CanInteractHintText", CanInteractHintText);
    field("UseMainButtonIconForCanInteractHint", UseMainButtonIconForCanInteractHint);
    field("CanInteractHintIcon", CanInteractHintIcon);
}

// The fallback is by whole record, not by field. If DefaultData has a PrepareTime of 1 and a
// listed kind leaves its own at 0, the result is 0. The reference points into this config, so it
// must not outlive the entry.
const InteractActionData& InteractTriggersConfig::GetInteractActionData(InteractActionType type) const {
    const auto found = Datas.find(type);
    return found == Datas.end() ? DefaultData : found->second;
}

void InteractTriggersConfig::Fields(FieldVisitor& field) {
    field("DefaultData", DefaultData);
    field("Datas", Datas);
    field("CanInteractOutlineColor", CanInteractOutlineColor);
    field("CanNotInteractOutlineColor", CanNotInteractOutlineColor);
    field("BlockedMarkerColor", BlockedMarkerColor);
    field("MaxAngleVisibleMarker", MaxAngleVisibleMarker);
    field("StartTransitionIconAnge", StartTransitionIconAnge);
    field("EndTransitionIconAnge", EndTransitionIconAnge);
    field("DefaultCanNotInteractHintIcon", DefaultCanNotInteractHintIcon);
    field("CanPlantingHintText", CanPlantingHintText);
    field("CanHarvestingHintText", CanHarvestingHintText);
    field("CanKillWeedHintText", CanKillWeedHintText);
    field("CanSellingHintText", CanSellingHintText);
    field("ProductStandFullHintText", ProductStandFullHintText);
    field("GrowingObjectHintTextFormat", GrowingObjectHintTextFormat);
    field("CanDemolitionHintText", CanDemolitionHintText);
    field("HasNotSeedsInInventoryHintText", HasNotSeedsInInventoryHintText);
    field("HasNotProductsInInventoryHintText", HasNotProductsInInventoryHintText);
}

} // namespace Furrow
