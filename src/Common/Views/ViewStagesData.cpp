/*
 * Turns a value into which stage objects are shown, by testing it against each stage's threshold.
 * UpdateView picks the additive or exclusive pass, and both ask CheckActive whether a stage is
 * reached. AutoFill builds the stage list those passes walk, and HideAll reuses them with a value
 * of zero.
 */
#include "Common/Views/ViewStagesData.h"

#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void ViewStageData::Fields(FieldVisitor& field) {
    field("Weight", Weight);
    field("View", View);
}

void ViewStagesData::AutoFill() {
    if (!AutoFillingDummy) return Log::Error("AutoFillingDummy is null to use auto fill view stages");
    // The old stages must go first, because the place below is counted from the list's size.
    StageDatas.clear();
    const auto count = static_cast<float>(AutoFillingDummy->ChildCount());
    for (const auto& child : AutoFillingDummy->Children()) {
        const auto place = static_cast<float>(StageDatas.size() + 1);
        const bool absolute = ActivateRuleType == ViewStageActivateRuleType::ByAbsoluteValue;
        // Four children give thresholds of 0.25, 0.5, 0.75 and 1 under the relative rule; with a
        // WeightFactor of 5, the absolute rule gives 5, 10, 15 and 20.
        StageDatas.push_back({absolute ? place * static_cast<float>(WeightFactor) : place / count, *child});
    }
}

void ViewStagesData::HideAll() const {
    const bool relative = ActivateRuleType == ViewStageActivateRuleType::ByRelativeValue;
    // The maximum of 1 makes the relative share 0 / 1, not 0 / 0. The absolute rule does not read
    // the maximum.
    if (!StageDatas.empty()) ViewHelper::UpdateView(*this, 0, relative ? 1 : StageDatas.back().Weight);
}

void ViewStagesData::Fields(FieldVisitor& field) {
    field("ActivateType", ActivateType);
    field("ActivateRuleType", ActivateRuleType);
    field("AutoFillingDummy", AutoFillingDummy);
    field("StageDatas", StageDatas);
    field("WeightFactor", WeightFactor);
}

int ViewHelper::UpdateView(const ViewStagesData& stages, double current, double max) {
    switch (stages.ActivateType) {
    case ViewStageActivateType::Additive: return UpdateViewByAdditiveActivateType(stages, current, max);
    case ViewStageActivateType::Exclusive: return UpdateViewByExclusiveActivateType(stages, current, max);
    }
    return -1;
}

int ViewHelper::UpdateViewByAdditiveActivateType(const ViewStagesData& stages, double current, double max) {
    int highest = -1;
    for (int index = 0; const ViewStageData& stage : stages.StageDatas) {
        const bool reached = CheckActive(stage, stages.ActivateRuleType, current, max);
        Helper::SafeSetActive(stage.View, reached);
        if (reached) highest = index;
        ++index;
    }
    return highest;
}

int ViewHelper::UpdateViewByExclusiveActivateType(const ViewStagesData& stages, double current, double max) {
    int shown = -1;
    // Going from the last stage down makes the first one reached the highest, and once it is found
    // the lower ones are switched off. With thresholds 0.25, 0.5 and 0.75, a value of 6 out of 10
    // shows index 1 alone.
    for (int index = static_cast<int>(stages.StageDatas.size()) - 1; index >= 0; --index) {
        const ViewStageData& stage = stages.StageDatas[static_cast<std::size_t>(index)];
        if (shown < 0 && CheckActive(stage, stages.ActivateRuleType, current, max)) shown = index;
        Helper::SafeSetActive(stage.View, shown == index);
    }
    return shown;
}

bool ViewHelper::CheckActive(const ViewStageData& stage, ViewStageActivateRuleType rule, double current, double max) {
    // The share is compared in the threshold's own precision, or one part in three would fall short of a third.
    if (rule == ViewStageActivateRuleType::ByRelativeValue) return stage.Weight <= static_cast<float>(current / max);
    return rule == ViewStageActivateRuleType::ByAbsoluteValue && current >= stage.Weight;
}

} // namespace Furrow
