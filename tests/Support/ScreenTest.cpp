/*
 * Gives UI tests their material on a running game: templates put under the UI root, items and
 * rewards, and the names of what is sounding. The content that `Add` loads is kept in `_added` as
 * long as the test object lives.
 */
#include "Support/ScreenTest.h"

#include "Common/Rewards/GiveItems.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundStage.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

ScreenTest::ScreenTest() : Types(GameContent().Types()) {}

Node& ScreenTest::Add(const std::string& json, ContentFiles others) {
    others.emplace("Added", json);
    // Each call has its own `Resources`, so every added template can go by the name "Added".
    _added.push_back(std::make_unique<Resources>(Types, others));
    return Instantiate(_added.back()->LoadPrefab("Added"), &Windows().UIMain().SceneNode());
}

UIMainService& ScreenTest::Windows() { return Resolve<UIMainService>(); }

ItemData ScreenTest::Item(const std::string& id, double count) {
    return {Resolve<AssetProvider>().ItemConfigs().at(id), count};
}

RewardList ScreenTest::Rewards(std::vector<ItemData> items) {
    auto reward = std::make_unique<GiveItems>();
    reward->ItemDatas = std::move(items);
    RewardList rewards;
    // An initializer list would copy its elements, which a `unique_ptr` forbids, so the reward is
    // moved in.
    rewards.push_back(std::move(reward));
    return rewards;
}

std::vector<std::string> ScreenTest::Heard() {
    std::vector<std::string> names;
    for (const Audio::Voice& voice : Audio::SoundStage::Current().Voices()) {
        // Voices at zero gain are left out, and a clip that two voices play is named twice.
        if (voice.Gain > 0) names.emplace_back(voice.Clip->Name());
    }
    return names;
}

} // namespace Furrow
