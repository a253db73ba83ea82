/*
 * Finds the sounds that belong to a receiver and plays a clip on arrival, at a limited rate.
 */
#include "Common/FlightItems/ArrivalSounds.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Inventories/CurrencyConfig.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

// Climbs the EcsParent links until an entity has a node. That first node decides, even if it
// carries no ArrivalSounds and the result is null.
ArrivalSounds* ArrivalSounds::Of(PackedEntity receiver) {
    if (const Node* node = EcsFactory::NodeOf(receiver)) return node->GetComponent<ArrivalSounds>();
    const auto* parent = receiver.Find<EcsParent>();
    return parent ? Of(parent->Entity) : nullptr;
}

void ArrivalSounds::Play(const ItemConfig* item) {
    const Audio::AudioClip* clip = dynamic_cast<const CurrencyConfig*>(item) ? _currencyClip : _clip;
    // The first play has no earlier time to wait for. At 0.08 s, an arrival 0.05 s after the last
    // sound is dropped and leaves _lastPlayed unchanged.
    if (!clip || !_source || (_lastPlayed && Time::Now() - *_lastPlayed < _minInterval)) return;
    _lastPlayed = Time::Now();
    _source->PlayOneShot(*clip);
}

void ArrivalSounds::Fields(FieldVisitor& field) {
    field("Source", _source);
    field("Clip", _clip);
    field("CurrencyClip", _currencyClip);
    field("MinInterval", _minInterval);
}

} // namespace Furrow
