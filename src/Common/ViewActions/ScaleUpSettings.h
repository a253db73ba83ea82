#pragma once

#include <string>
#include <vector>

#include "Common/Utils/EnumValue.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

class AssetProvider;

/// How an object grows from its rest scale.
struct ScaleUpData {
    Vec3 To;
    Animation::Ease Ease = Animation::Ease::Linear;
    float Time = 0;
    /// A `ScaleUpObject` scales up in its first frame.
    bool OnAwake = false;
    /// A `ScaleUpAction` repeats for ever.
    bool IsLoop = false;
    bool IsIgnoreTimeScale = false;

    /// Scales the node with this time and easing.
    Animation::Tween Play(Node& node, Vec3 scale) const;

    void Fields(FieldVisitor& field);
};

/// A key of `ScaleUpSettings::ScaleUpDataTypes`.
struct ScaleUpDataType : EnumValue {
    using EnumValue::EnumValue;
};

struct ScaleUpObjectInfo {
    std::string Id;
    ScaleUpData Data;

    void Fields(FieldVisitor& field);
};

/// The pulses that many objects share.
class ScaleUpSettings final : public Asset {
public:
    ScaleUpData DefaultData;
    std::vector<ScaleUpObjectInfo> ScaleUpDataTypes;

    const ScaleUpData& GetScaleUpData(const ScaleUpDataType& type) const;

    void Fields(FieldVisitor& field) override;
};

/// Scale data written in place, or a key into the settings.
struct ScaleUpChoice {
    bool IsCustom = false;
    ScaleUpData CustomData;
    ScaleUpDataType Type;

    /// Throws for a key when there are no assets to look it up in.
    const ScaleUpData& Resolve(const AssetProvider* assets) const;

    void Fields(FieldVisitor& field);
};

} // namespace Furrow
