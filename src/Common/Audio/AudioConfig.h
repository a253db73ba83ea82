#pragma once

#include <map>
#include <optional>
#include <string>

#include "Common/Utils/EnumValue.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Audio {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
} // namespace Audio
class Sound;

struct AudioSettings {
    float Volume = 1;
    /// 0 is flat and 1 fully positional.
    float SpatialBlend = 0;

    void Fields(FieldVisitor& field);
};

struct SoundData {
    const Audio::AudioClip* Clip = nullptr;
    AudioSettings Settings;

    void Fields(FieldVisitor& field);
};

/// A key of `AudioConfig::SoundDataByTypeIds`.
struct SoundDataType : EnumValue {
    using EnumValue::EnumValue;
};

/// A sound by its key, or else written in place.
struct CustomSoundData {
    SoundDataType DataType;
    std::optional<SoundData> Data;

    bool SoundDataTypeIsEmpty() const { return DataType.Empty(); }
    bool IsValid() const { return !DataType.Empty() || (Data && Data->Clip); }

    void Fields(FieldVisitor& field);
};

/// The mixer, and the sounds that can be asked for by key.
class AudioConfig final : public Asset {
public:
    const Audio::AudioMixer* Mixer = nullptr;
    const Audio::AudioMixerGroup* SoundGroup = nullptr;
    Prefab<Sound> SoundPrefab;
    std::map<std::string, SoundData> SoundDataByTypeIds;

    /// Null for an empty or unknown key.
    const SoundData* GetSoundData(const SoundDataType& type) const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
