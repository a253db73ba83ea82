/*
 * Answers the conditions that content can name and lists their fields. The list kinds and the
 * negation ask their nested conditions directly, with the same data and container, so the
 * service's rule that a missing condition is met doesn't apply inside them. Inventory, tutorial
 * and currency checks resolve their service at each check, so the container passed in has to
 * provide it.
 */
#include "Common/Conditions/Conditions.h"

#include <algorithm>

#include "Common/Conditions/ConditionsSettings.h"
#include "Common/Inventories/InventoryService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Tutorials/TutorialSequenceType.h"
#include "Engine/Base/Random.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Di/Container.h"

namespace Furrow {

void RegisterConditionTypes(TypeRegistry& types) {
    types.Add<ConditionsSettings, Condition_And, Condition_Or, Condition_Not, Condition_False, Chance,
              HasInventoryItems, TutorialSequenceCompleted, MaxAmountSoftCurrency>();
}

void ConditionData::Fields(FieldVisitor& field) {
    field("ConditionType", ConditionType);
    field("Condition", Condition);
}

void ConditionList::Fields(FieldVisitor& field) {
    field("Conditions", _conditions);
    // Condition_And and Condition_Or call each entry without a null check and rely on this rule.
    field.Require(std::count(_conditions.begin(), _conditions.end(), nullptr) == 0, "A condition must not be null");
}

bool Condition_And::IsDone(const CheckConditionData& data, Di::Container& container) const {
    // An empty list is met. The walk stops at the first failure, so a Chance later in the list
    // makes no draw.
    return std::all_of(Conditions().begin(), Conditions().end(),
                       [&](const auto& condition) { return condition->IsDone(data, container); });
}

bool Condition_Or::IsDone(const CheckConditionData& data, Di::Container& container) const {
    // An empty list is not met, the opposite of Condition_And. The walk stops at the first
    // success.
    return std::any_of(Conditions().begin(), Conditions().end(),
                       [&](const auto& condition) { return condition->IsDone(data, container); });
}

bool Condition_Not::IsDone(const CheckConditionData& data, Di::Container& container) const {
    if (!_condition) Log::Error("condition is null");
    // With nothing to negate the answer is false, so a missing condition is not met here.
    return _condition && !_condition->IsDone(data, container);
}

void Condition_Not::Fields(FieldVisitor& field) { field("Condition", _condition); }

// The comparison is strict: with Value at 0.25, a draw of 0.1 is met and a draw of 0.25 is not.
bool Chance::IsDone(const CheckConditionData&, Di::Container&) const { return GameRandom().Value() < Value; }

void Chance::Fields(FieldVisitor& field) { field("Value", Value); }

bool HasInventoryItems::IsDone(const CheckConditionData&, Di::Container& container) const {
    return container.Resolve<InventoryService>().HasEnough(Items);
}

void HasInventoryItems::Fields(FieldVisitor& field) { field("Items", Items); }

bool TutorialSequenceCompleted::IsDone(const CheckConditionData&, Di::Container& container) const {
    const TutorialState& state = container.Resolve<GameStateProvider>().State().TutorialState;
    switch (_sequenceType) {
    case TutorialSequenceType::UseRotateJoystick: return state.WasUseRotateJoystickCompleted;
    case TutorialSequenceType::UseMoveJoystick: return state.WasUseMoveJoystickCompleted;
    case TutorialSequenceType::FirstHarvest: return state.WasFirstHarvestCompleted;
    case TutorialSequenceType::FirstProductSelling: return state.WasFirstProductSellingCompleted;
    case TutorialSequenceType::FirstBuySeeds: return state.WasFirstBuySeedsCompleted;
    }
    // Reached by a value that matches no case; such a sequence counts as not completed.
    return false;
}

void TutorialSequenceCompleted::Fields(FieldVisitor& field) { field("SequenceType", _sequenceType); }

void CompareCondition::Fields(FieldVisitor& field) { field("Sign", _sign); }

bool MaxAmountSoftCurrency::IsDone(const CheckConditionData&, Di::Container& container) const {
    const StatisticState& statistics = container.Resolve<GameStateProvider>().State().StatisticState;
    // The statistic is the left operand: with GreaterOrEqual and an amount of 300, a statistic of
    // 300 or 450 is met and 299 is not.
    return ProxyCondition::Compare(_sign, statistics.MaxAmountSoftCurrency, _softCurrencyAmount);
}

void MaxAmountSoftCurrency::Fields(FieldVisitor& field) {
    CompareCondition::Fields(field);
    field("SoftCurrencyAmount", _softCurrencyAmount);
}

} // namespace Furrow
