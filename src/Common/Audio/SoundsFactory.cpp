/*
 * Plays sounds on pooled objects, each of which goes back to its pool when its clip has ended. The
 * CreateSound overloads reduce a key or custom data to a clip with settings, and PlayClip does the
 * rest as a scene coroutine. The pool is made anew whenever a scene has loaded, so one must have
 * loaded before a sound is played.
 */
#include "Common/Audio/SoundsFactory.h"

#include "Common/Utils/Helper.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Runtime.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"

namespace Furrow {
namespace {

constexpr int PreloadedSounds = 5;

} // namespace

void Sound::SetContent(const Audio::AudioClip& clip, const AudioSettings& settings,
                       const Audio::AudioMixerGroup* group) {
    // A pooled sound has its source from an earlier use, so one is added only the first time.
    // Every setting is overwritten before playing, as the old values are still there.
    auto& source = Helper::GetOrAddComponent<Audio::AudioSource>(*this);
    source.OutputGroup = group;
    source.Volume = settings.Volume;
    source.SpatialBlend = settings.SpatialBlend;
    source.PlayOneShot(clip);
}

SoundsFactory::SoundsFactory(AssetProvider& assets, SoundsParentProvider& parent, ISceneCoroutineRunner& runner)
    : _assets(assets), _parent(parent), _runner(runner),
      _sceneLoaded(Runtime::Current().OnSceneLoaded.Connect([this](Scene&) { CreatePool(); })) {}

const AudioConfig& SoundsFactory::Config() const { return *_assets.Settings().AudioConfig; }

void SoundsFactory::CreatePool() {
    // With no parent there is no scene yet for sounds made in advance to go down with.
    const int preloaded = _parent.SoundsParent ? PreloadedSounds : 0;
    // Replaces the pool without emptying the old one, which lives on while a running PlayClip
    // still shares it.
    _soundPool = std::make_shared<Pool<Ref<Sound>>>(
        [this] { return Ref(Instantiate(Config().SoundPrefab, _parent.SoundsParent.Get())); },
        [](const Ref<Sound>& sound) { Helper::SafeSetActive(sound.Get(), true); },
        [](const Ref<Sound>& sound) { Helper::SafeSetActive(sound.Get(), false); }, preloaded);
}

void SoundsFactory::CreateSound(const Audio::AudioClip* clip, AudioSettings settings, Place worldPosition,
                                float delay) {
    if (clip) _runner.StartSceneCoroutine(PlayClip(clip, settings, worldPosition, delay));
}

void SoundsFactory::CreateSound(const SoundDataType& dataType, Place worldPosition, float delay) {
    const SoundData* data = Config().GetSoundData(dataType);
    if (data) CreateSound(data->Clip, data->Settings, worldPosition, delay);
}

void SoundsFactory::CreateSound(const CustomSoundData* customSoundData, Place worldPosition, float delay) {
    if (!customSoundData || !customSoundData->IsValid()) return;
    // The key wins over data written in place: an unknown key plays nothing, even if Data holds a
    // clip. With an empty key, IsValid has already made sure that Data and its clip exist.
    if (!customSoundData->SoundDataTypeIsEmpty()) return CreateSound(customSoundData->DataType, worldPosition, delay);
    CreateSound(customSoundData->Data->Clip, customSoundData->Data->Settings, worldPosition, delay);
}

Routine SoundsFactory::PlayClip(const Audio::AudioClip* clip, AudioSettings settings, Place worldPosition,
                                float delay) {
    if (delay > 0) co_await WaitSeconds{delay};
    // Taken after the delay, so a sound that waited uses the current pool. The local copy makes
    // the sound return to the pool it came from, even if a scene load replaces `_soundPool` while
    // the clip plays.
    const auto pool = _soundPool;
    const Ref<Sound> sound = pool->Get();
    if (worldPosition) sound->SceneNode().SetPosition(*worldPosition);
    sound->SetContent(*clip, settings, Config().SoundGroup);
    // Returning the sound deactivates it, so the whole clip has to play out first.
    co_await WaitSeconds{clip->Length()};
    pool->Return(sound);
}

} // namespace Furrow
