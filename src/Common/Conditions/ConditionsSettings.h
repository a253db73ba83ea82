#pragma once

#include <map>
#include <memory>
#include <string>

#include "Common/Conditions/Condition.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// The conditions that several configs share, by key.
class ConditionsSettings final : public Asset {
public:
    std::map<std::string, std::unique_ptr<Condition>> ConditionByTypeIds;

    /// Null for an empty or unknown key.
    const Condition* GetCondition(const ConditionDataType& type) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
