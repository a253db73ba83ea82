/*
 * Resolves which scale data an object uses, and turns such data into a tween. A choice marked
 * custom answers from its own data; otherwise its key is looked up in the settings asset, reached
 * through the asset provider. The references returned point into the choice or the settings, so
 * they must not be kept beyond either.
 */
#include "Common/ViewActions/ScaleUpSettings.h"

#include <stdexcept>

#include "Engine/Content/Fields.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

Animation::Tween ScaleUpData::Play(Node& node, Vec3 scale) const {
    return Animation::Tweens::Scale(node, scale, Time).SetEase(Ease).SetUnscaled(IsIgnoreTimeScale);
}

void ScaleUpData::Fields(FieldVisitor& field) {
    field("To", To);
    field("Ease", Ease);
    field("Time", Time);
    field("OnAwake", OnAwake);
    field("IsLoop", IsLoop);
    field("IsIgnoreTimeScale", IsIgnoreTimeScale);
}

void ScaleUpObjectInfo::Fields(FieldVisitor& field) {
    field("Id", Id);
    field("Data", Data);
}

const ScaleUpData& ScaleUpSettings::GetScaleUpData(const ScaleUpDataType& type) const {
    // With duplicate Ids the first entry wins, and an unknown key gets DefaultData.
    for (const ScaleUpObjectInfo& info : ScaleUpDataTypes) {
        if (info.Id == type.Value()) return info.Data;
    }
    return DefaultData;
}

void ScaleUpSettings::Fields(FieldVisitor& field) {
    field("DefaultData", DefaultData);
    field("ScaleUpDataTypes", ScaleUpDataTypes);
}

const ScaleUpData& ScaleUpChoice::Resolve(const AssetProvider* assets) const {
    // Custom data needs no provider, so this comes before the null check.
    if (IsCustom) return CustomData;
    if (!assets) throw std::logic_error("A ScaleUpObject with no CustomData needs an InjectionInstaller above it");
    return assets->Settings().ScaleUpSettings->GetScaleUpData(Type);
}

void ScaleUpChoice::Fields(FieldVisitor& field) {
    field("IsCustom", IsCustom);
    field("CustomData", CustomData);
    field("DataType", Type);
}

} // namespace Furrow
