#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow::Audio {

/// A channel that sources play into. Its volume applies on top of its parent's.
class AudioMixerGroup final : public Asset {
public:
    const AudioMixerGroup* Parent = nullptr;
    /// The name by which the mixer sets this group's volume.
    std::string VolumeParameter;

    void Fields(FieldVisitor& field) override;
};

/// Sets the volumes of its groups by name, in decibels: 0 is full and `Silence` or less is off. The volumes belong to
/// the current run, and start at 0.
class AudioMixer final : public Asset {
public:
    static constexpr float Silence = -80;

    std::vector<const AudioMixerGroup*> Groups;

    /// False when no group has that parameter.
    bool SetFloat(std::string_view parameter, float decibels) const;
    void Fields(FieldVisitor& field) override;

private:
    const AudioMixerGroup* FindGroup(std::string_view parameter) const;
};

} // namespace Furrow::Audio
