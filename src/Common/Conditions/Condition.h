#pragma once

#include <memory>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Utils/EnumValue.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

namespace Di {
class Container;
}

struct CheckConditionData {
    /// What the check is about, if anything.
    PackedEntity Entity{};
};

/// A question that content can ask about the game. Check one through `IConditionService`.
class Condition : public ContentObject {
public:
    virtual bool IsDone(const CheckConditionData& data, Di::Container& container) const = 0;
};

/// Names an entry of `ConditionsSettings`.
struct ConditionDataType : EnumValue {
    using EnumValue::EnumValue;
};

/// A shared condition by its key or, with no key, one that is written in place.
struct ConditionData {
    ConditionDataType ConditionType;
    std::unique_ptr<Furrow::Condition> Condition;

    bool ConditionTypeIsEmpty() const { return ConditionType.Empty(); }

    void Fields(FieldVisitor& field);
};

} // namespace Furrow
