#pragma once

#include "Engine/Animation/Animator.h"

namespace Furrow {

namespace Animation {
class ParticleSystem;
}
namespace Audio {
class AudioClip;
class AudioSource;
} // namespace Audio

/// Beside a tool's animator: the sound of each swing as it lands, and what it throws up, if anything.
class ToolImpactEffect final : public Component, public Animation::IAnimationEventListener {
public:
    void OnAnimationEvent(std::string_view name) override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Audio::AudioSource> _source;
    const Audio::AudioClip* _clip = nullptr;
    Ref<Animation::ParticleSystem> _particles;
};

} // namespace Furrow
