#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow::Audio {

class AudioClip;
class AudioMixerGroup;

/// Plays sounds from its node's place. They follow its fields while they last, and stop when it is disabled.
class AudioSource final : public Component {
public:
    /// Played whenever the source is enabled, which is how an effect's template gets its sound.
    const AudioClip* Clip = nullptr;
    /// With none, no mixer volume applies.
    const AudioMixerGroup* OutputGroup = nullptr;
    float Volume = 1;
    /// 0 is heard alike everywhere; 1 comes from the node, and fades with distance.
    float SpatialBlend = 0;
    /// Up to this distance a positional sound is at its full volume.
    float MinDistance = 3;

    /// Plays in real time, over whatever is playing already. Does nothing while disabled.
    void PlayOneShot(const AudioClip& clip);
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ear that positional sounds are heard from: the one enabled last. With none, every sound is flat.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Furrow::Audio
