#pragma once

#include "Common/Tutorials/TutorialStep.h"

/// The steps that teach the farming loop, as content names them.
namespace Furrow {

/// Done when the player holds more than `ProductsCount` products of any kinds.
class Harvest final : public TutorialStepData {
public:
    int ProductsCount = 0;

    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;
};

/// Done when the player has finished stocking a stand.
class SellProducts final : public TutorialStepData {
public:
    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
};

class OpenSeedsShop final : public TutorialStepData {
public:
    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
};

/// Done by any purchase since the sequence began. Closing the shop before that goes back a step.
class BuySeeds final : public TutorialStepData {
public:
    std::unique_ptr<TutorialStep> CreateLogic(Di::Container& container) const override;
};

} // namespace Furrow
