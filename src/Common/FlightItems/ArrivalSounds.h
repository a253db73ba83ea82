#pragma once

#include <optional>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Audio {
class AudioClip;
class AudioSource;
} // namespace Audio

class ItemConfig;

/// On the root of something that items fly to: what is heard when one arrives.
class ArrivalSounds final : public Component {
public:
    /// A receiver with no node, such as a stand's crate, is heard through its parent's.
    static ArrivalSounds* Of(PackedEntity receiver);

    void Play(const ItemConfig* item);
    void Fields(FieldVisitor& field) override;

private:
    Ref<Audio::AudioSource> _source;
    const Audio::AudioClip* _clip = nullptr;
    /// Takes the clip's place for money. Either may be left out.
    const Audio::AudioClip* _currencyClip = nullptr;
    /// A full cash box empties at hundreds of pieces a second, which must not be hundreds of voices.
    float _minInterval = 0.08f;
    std::optional<double> _lastPlayed;
};

} // namespace Furrow
