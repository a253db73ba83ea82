/*
 * Starts the game, resolves services from it and checks what they give back: a state built by the
 * factory, a shuffle, a played sound and a pair of fields read from JSON. The last test needs no
 * running game and reads from empty resources instead.
 */
#include <gmock/gmock.h>

#include "Common/Audio/AudioConfig.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/IntData.h"
#include "Common/Maps/MapsConfig.h"
#include "Common/StateMachines/StateFactory.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/RandomUtils.h"
#include "Core/UI/UICoreGame.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Fields.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/GameTest.h"

// No feature uses these yet, and the compiler does not even check a template that nothing uses.
namespace Furrow {
namespace {

using DormantTools = GameTest;

TEST_F(DormantTools, AStateGetsItsServicesAndFindsTheMapAndAWindowTemplate) {
    // The factory is given no arguments, so it has to work out both services from this
    // constructor's parameters.
    struct Browsing {
        Browsing(UIMainService& windows, AssetProvider& assets) : Windows(windows), Assets(assets) {}
        UIMainService& Windows;
        AssetProvider& Assets;
    };
    Game.Start();
    const auto state = Resolve<StateFactory>().Create<Browsing>();
    EXPECT_EQ(state->Assets.Settings().MapsConfig->GetCurrentSceneTitle(), "The Farm");
    const UICoreGame* hud = state->Windows.TryGetPrefab<UICoreGame>();
    ASSERT_NE(hud, nullptr);
    // A template belongs to no scene, which tells it apart from a live copy.
    EXPECT_EQ(hud->SceneNode().OwningScene(), nullptr);
}

TEST_F(DormantTools, AShuffleKeepsEveryItemAndFollowsTheClock) {
    Game.Start();
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> first = RandomUtils::Shuffle(items);
    EXPECT_THAT(first, testing::UnorderedElementsAreArray(items));
    // The random order depends on the game's clock, so one frame has to pass before the same list
    // comes out differently.
    Game.Frame();
    EXPECT_NE(RandomUtils::Shuffle(items), first);
}

TEST_F(DormantTools, ACustomSoundPlaysOnlyWithAKeyOrAClip) {
    Game.Start();
    // Inactive nodes are skipped, so a sound node that is switched off does not count as playing.
    const auto playing = [] { return Find("SoundsParent").FindByPathEnd("Sound", Inactive::Skip).size(); };
    CustomSoundData sound;
    Resolve<SoundsFactory>().CreateSound(&sound);
    EXPECT_EQ(playing(), 0u);
    sound.Data = SoundData{.Clip = Game.Content().Load<Audio::AudioClip>("Sounds/coin")};
    Resolve<SoundsFactory>().CreateSound(&sound);
    EXPECT_EQ(playing(), 1u);
}

TEST(IntData, IsReadFromContent) {
    Resources resources({}, {});
    const Json text = Json::Parse(R"({"Value": 3, "Data": "hens"})");
    IntData<std::string> read;
    ReadFields(ValueReader(resources, "Test", text), read);
    // Joining the number and the text checks both fields at once.
    EXPECT_EQ(std::to_string(read.Value) + read.Data, "3hens");
}

} // namespace
} // namespace Furrow
