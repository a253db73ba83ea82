#pragma once

#include <memory>
#include <optional>

#include "Common/Audio/AudioConfig.h"
#include "Common/Pools/Pool.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Routine.h"

namespace Furrow {

class AssetProvider;
class ISceneCoroutineRunner;

/// A pooled object that plays one clip at a time through the audio source on its node.
class Sound final : public Component {
public:
    void SetContent(const Audio::AudioClip& clip, const AudioSettings& settings, const Audio::AudioMixerGroup* group);
};

/// Tells the project's services where the current scene keeps its sounds.
class SoundsParentProvider {
public:
    Ref<Node> SoundsParent;

    void Setup(Node* parent) { SoundsParent = parent; }
};

/// Plays one-shot sounds. Delays are in game time; an unknown key or a missing clip plays nothing.
class SoundsFactory final : public Di::IInitializable, public Di::IDisposable {
public:
    using Place = std::optional<Vec3>;

    SoundsFactory(AssetProvider& assets, SoundsParentProvider& parent, ISceneCoroutineRunner& runner);

    void Initialize() override { CreatePool(); }
    void Dispose() override { _sceneLoaded.Reset(); }

    void CreateSound(const Audio::AudioClip* clip, AudioSettings settings, Place worldPosition = {}, float delay = 0);
    void CreateSound(const SoundDataType& dataType, Place worldPosition = {}, float delay = 0);
    void CreateSound(const CustomSoundData* customSoundData, Place worldPosition = {}, float delay = 0);

private:
    const AudioConfig& Config() const;
    void CreatePool();
    Routine PlayClip(const Audio::AudioClip* clip, AudioSettings settings, Place worldPosition, float delay);

    AssetProvider& _assets;
    SoundsParentProvider& _parent;
    ISceneCoroutineRunner& _runner;
    std::shared_ptr<Pool<Ref<Sound>>> _soundPool;
    Subscription _sceneLoaded;
};

} // namespace Furrow
