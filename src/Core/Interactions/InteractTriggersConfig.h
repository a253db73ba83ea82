#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Interactions/InteractActionType.h"
#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow::Ui {
class Sprite;
}

namespace Furrow {

/// How a trigger comes to be a candidate.
class InteractionSearchTargetLogicData : public ContentObject {};

/// By being near the eye and anywhere in front of it.
class RangeSearchTargetLogicData final : public InteractionSearchTargetLogicData {
public:
    float Range = 0;

    void Fields(FieldVisitor& field) override;
};

/// By being under the crosshair.
class RaycastSearchTargetLogicData final : public InteractionSearchTargetLogicData {
public:
    float Range = 0;

    void Fields(FieldVisitor& field) override;
};

/// By being under the crosshair or close to it on the screen.
class ScreenSpaceSearchTargetLogicData final : public InteractionSearchTargetLogicData {
public:
    float Range = 0;
    /// A limit to the squared distance from the screen's middle, where 100 is half the screen's height.
    float ScreenRadiusPercentage = 1;
    /// How much being near the eye counts against being near the crosshair, from 0 to 1.
    float ClosestScoreRangeWeight = 0.5f;

    void Fields(FieldVisitor& field) override;
};

/// What the triggers of one kind are like, unless they say otherwise.
struct InteractActionData {
    Furrow::InteractionLogicType InteractionLogicType = Furrow::InteractionLogicType::None;
    std::unique_ptr<InteractionSearchTargetLogicData> SearchTargetLogicData;
    /// Seconds of holding before the first firing, on top of `PrepareTime`.
    float FirstDelay = 0;
    /// Seconds of holding before every firing.
    float PrepareTime = 0;
    /// Seconds after a firing in which holding does not count.
    float RepeatClickDelay = 0;
    const Ui::Sprite* MarkerIcon = nullptr;
    const Ui::Sprite* MainButtonIcon = nullptr;
    std::string CanInteractHintText;
    bool UseMainButtonIconForCanInteractHint = true;
    const Ui::Sprite* CanInteractHintIcon = nullptr;

    void Fields(FieldVisitor& field);
};

class InteractTriggersConfig final : public Asset {
public:
    InteractActionData DefaultData;
    std::map<InteractActionType, InteractActionData> Datas;

    Color CanInteractOutlineColor{0, 1, 0, 1};
    Color CanNotInteractOutlineColor{1, 0, 0, 1};
    Color BlockedMarkerColor{1, 0, 0, 1};
    float MaxAngleVisibleMarker = 45;
    float StartTransitionIconAnge = 10;
    float EndTransitionIconAnge = 5;
    const Ui::Sprite* DefaultCanNotInteractHintIcon = nullptr;

    // An item's title follows those that end in a blank.
    std::string CanPlantingHintText = "Plant ";
    std::string CanHarvestingHintText = "Harvest ";
    std::string CanKillWeedHintText = "Pull weed";
    std::string CanSellingHintText = "Sell ";
    std::string ProductStandFullHintText = "Stand full";
    std::string GrowingObjectHintTextFormat = "{0}% grown";
    std::string CanDemolitionHintText = "Clear ";
    std::string HasNotSeedsInInventoryHintText = "No seeds";
    std::string HasNotProductsInInventoryHintText = "No products";

    const InteractActionData& GetInteractActionData(InteractActionType type) const;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
