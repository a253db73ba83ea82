/*
 * Settles which condition is meant and then asks it, taking a missing one as met.
 */
#include "Common/Conditions/ConditionService.h"

#include "Common/Conditions/ConditionsSettings.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

bool ConditionService::CheckCondition(const Condition* condition, const CheckConditionData& data,
                                      Di::Container& container) const {
    return !condition || condition->IsDone(data, container);
}

bool ConditionService::CheckCondition(const ConditionData& condition, const CheckConditionData& data,
                                      Di::Container& container) const {
    // A key wins over a condition written in place. A key that the settings don't know yields null
    // and so counts as met; the condition in place isn't tried.
    if (condition.ConditionTypeIsEmpty()) return CheckCondition(condition.Condition.get(), data, container);
    return CheckCondition(_assets.Settings().ConditionsSettings->GetCondition(condition.ConditionType), data,
                          container);
}

} // namespace Furrow
