#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace Furrow {

/// Every stage that is reached shows, or only the last of them.
enum class ViewStageActivateType { Additive = 1, Exclusive = 2 };
/// A threshold is compared with the value's share of its maximum, or with the value itself.
enum class ViewStageActivateRuleType { ByRelativeValue = 1, ByAbsoluteValue = 2 };

struct ViewStageData {
    /// The threshold.
    float Weight = 0;
    Ref<Node> View;

    void Fields(FieldVisitor& field);
};

/// Objects that are switched on as a value grows.
struct ViewStagesData {
    ViewStageActivateType ActivateType = ViewStageActivateType::Exclusive;
    ViewStageActivateRuleType ActivateRuleType = ViewStageActivateRuleType::ByRelativeValue;
    Ref<Node> AutoFillingDummy;
    std::vector<ViewStageData> StageDatas;
    int WeightFactor = 1;

    bool ShowByAbsoluteValueRuleSettings() const {
        return ActivateRuleType == ViewStageActivateRuleType::ByAbsoluteValue;
    }
    /// Makes evenly spaced stages of the dummy's children.
    void AutoFill();
    void HideAll() const;

    void Fields(FieldVisitor& field);
};

/// Each update gives the index of the highest stage that shows, or -1.
namespace ViewHelper {

int UpdateView(const ViewStagesData& stages, double current, double max);
int UpdateViewByAdditiveActivateType(const ViewStagesData& stages, double current, double max);
int UpdateViewByExclusiveActivateType(const ViewStagesData& stages, double current, double max);
bool CheckActive(const ViewStageData& stage, ViewStageActivateRuleType rule, double current, double max);

} // namespace ViewHelper
} // namespace Furrow
