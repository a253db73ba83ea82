/*
 * Declares conditions that combine others, one that is never met, and ones that look at chance,
 * inventory, tutorial progress or a currency statistic. They answer through IsDone, which is
 * const, and name their settings for content in Fields. A nested condition is owned by the one
 * that holds it, so a whole tree is freed with its root.
 */
#pragma once

#include <memory>
#include <vector>

#include "Common/Conditions/Condition.h"
#include "Common/Conditions/ProxyCondition.h"
#include "Common/Inventories/ItemData.h"

/// The kinds of condition that content can name.
namespace Furrow {

// This declaration is enough for the member below, because a scoped enum has int as its underlying
// type unless told otherwise; only the source file needs the enumerators.
enum class TutorialSequenceType;

class TypeRegistry;

// Also registers ConditionsSettings, the asset that holds shared conditions by key.
void RegisterConditionTypes(TypeRegistry& types);

/// A condition that is made of others.
class ConditionList : public Condition {
public:
    const std::vector<std::unique_ptr<Condition>>& Conditions() const { return _conditions; }
    void Fields(FieldVisitor& field) override;

private:
    std::vector<std::unique_ptr<Condition>> _conditions;
};

class Condition_And final : public ConditionList {
public:
    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
};

class Condition_Or final : public ConditionList {
public:
    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
};

class Condition_Not final : public Condition {
public:
    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;

private:
    std::unique_ptr<Condition> _condition;
};

class Condition_False final : public Condition {
public:
    bool IsDone(const CheckConditionData&, Di::Container&) const override { return false; }
};

/// Draws anew at every check.
class Chance final : public Condition {
public:
    // Compared with a random draw; the higher it is, the more draws pass.
    float Value = 0;

    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;
};

class HasInventoryItems final : public Condition {
public:
    std::vector<ItemData> Items;

    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;
};

class TutorialSequenceCompleted final : public Condition {
public:
    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;

private:
    TutorialSequenceType _sequenceType{};
};

class CompareCondition : public Condition {
public:
    // An override has to call this one, as MaxAmountSoftCurrency does, or content can't reach the
    // sign.
    void Fields(FieldVisitor& field) override;

protected:
    // Starts as Equal, the enumerator with the value 0.
    CompareSign _sign{};
};

/// Compares the statistic of that name with an amount.
class MaxAmountSoftCurrency final : public CompareCondition {
public:
    bool IsDone(const CheckConditionData& data, Di::Container& container) const override;
    void Fields(FieldVisitor& field) override;

private:
    int _softCurrencyAmount = 0;
};

} // namespace Furrow
