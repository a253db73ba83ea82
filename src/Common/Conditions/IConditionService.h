#pragma once

#include "Common/Conditions/Condition.h"

namespace Furrow {

/// A condition that is missing counts as met.
class IConditionService {
public:
    virtual ~IConditionService() = default;
    virtual bool CheckCondition(const Condition* condition, const CheckConditionData& data = {}) const = 0;
    virtual bool CheckCondition(const ConditionData& condition, const CheckConditionData& data = {}) const = 0;
};

} // namespace Furrow
