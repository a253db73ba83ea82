/*
 * Reads the tutorial settings and the sequences within them from content, and creates the running
 * logic for a sequence. Loading checks the step lists, so the logic can rely on them afterwards.
 */
#include "Common/Tutorials/TutorialSettings.h"

#include <algorithm>

#include "Common/Tutorials/TutorialSequence.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

std::unique_ptr<TutorialSequence> TutorialSequenceData::CreateLogic(const TutorialSettings& settings,
                                                                    IConditionService& conditions,
                                                                    Di::Container& container) const {
    // Passes itself by reference: the sequence reads its steps and its condition from here for as
    // long as it runs.
    return std::make_unique<TutorialSequence>(*this, settings, conditions, container);
}

void TutorialSequenceData::Fields(FieldVisitor& field) {
    field("Steps", Steps);
    // May stay null, since the sequence tests it before each check.
    field("ForceCompleteCondition", ForceCompleteCondition);
    // `TutorialSequence::SetupSteps` calls `CreateLogic` on each step without testing for null.
    field.Require(std::count(Steps.begin(), Steps.end(), nullptr) == 0, "A step must not be null");
}

void TutorialSettings::Fields(FieldVisitor& field) {
    field("IsDebugging", IsDebugging);
    field("TutorialCanvasSortingOrder", TutorialCanvasSortingOrder);
    field("ForceCameraRotationTime", ForceCameraRotationTime);
    field("UseMoveJoystickTutorialSequenceData", UseMoveJoystickTutorialSequenceData);
    field("UseRotateJoystickTutorialSequenceData", UseRotateJoystickTutorialSequenceData);
    field("FirstHarvestTutorialSequenceData", FirstHarvestTutorialSequenceData);
    field("FirstProductSellingTutorialSequenceData", FirstProductSellingTutorialSequenceData);
    field("FirstBuySeedsTutorialSequenceData", FirstBuySeedsTutorialSequenceData);
}

} // namespace Furrow
