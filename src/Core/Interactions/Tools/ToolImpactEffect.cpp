/*
 * Plays a sound and particles on the animation event "Use", the same one that marks the impact for
 * the tool systems, and ignores other events. Either effect may be left out, and the sound needs
 * both a source and a clip.
 */
#include "Core/Interactions/Tools/ToolImpactEffect.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void ToolImpactEffect::OnAnimationEvent(std::string_view name) {
    if (name != "Use") return;
    if (_source && _clip) _source->PlayOneShot(*_clip);
    if (_particles) _particles->Play();
}

void ToolImpactEffect::Fields(FieldVisitor& field) {
    field("Source", _source);
    field("Clip", _clip);
    field("Particles", _particles);
}

} // namespace Furrow
