/*
 * Describes tutorials as content: each sequence is a list of step descriptions with an optional
 * condition that ends it early. The settings asset holds the sequences by value, so it must stay
 * alive while any logic made from them exists.
 */
#pragma once

#include <memory>
#include <vector>

#include "Common/Conditions/Condition.h"
#include "Common/Tutorials/TutorialStep.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

class IConditionService;
class TutorialSequence;
class TutorialSettings;

struct TutorialSequenceData {
    // Run in this order; an unavailable step can send the sequence back to an earlier one.
    std::vector<std::unique_ptr<TutorialStepData>> Steps;
    /// Ends the sequence wherever it stands. May be null.
    std::unique_ptr<Condition> ForceCompleteCondition;

    /// This has to outlive the sequence.
    std::unique_ptr<TutorialSequence> CreateLogic(const TutorialSettings& settings, IConditionService& conditions,
                                                  Di::Container& container) const;
    void Fields(FieldVisitor& field);
};

class TutorialSettings final : public Asset {
public:
    // Lets a sequence log its moves between steps.
    bool IsDebugging = false;
    // Handed to each `TutorialView` on injection as the order for its canvas.
    int TutorialCanvasSortingOrder = 2;
    /// Seconds.
    float ForceCameraRotationTime = 0.5f;
    TutorialSequenceData UseMoveJoystickTutorialSequenceData;
    TutorialSequenceData UseRotateJoystickTutorialSequenceData;
    TutorialSequenceData FirstHarvestTutorialSequenceData;
    TutorialSequenceData FirstProductSellingTutorialSequenceData;
    TutorialSequenceData FirstBuySeedsTutorialSequenceData;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
