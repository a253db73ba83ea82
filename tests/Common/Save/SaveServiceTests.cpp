/*
 * Runs whole games over an in-memory key-value store and checks what saving leaves there and what
 * the next start makes of it. A typical test plays and quits to get sound rows, damages a copy of
 * them, puts that back as a new store before the next start, and then reads the rows, the live
 * state and the logged errors. The coin count tells which text was loaded: 222 or 111 for the two
 * generations, 20 for a new farm.
 */
#include <functional>
#include <regex>

#include <gmock/gmock.h>

#include "Common/Maps/MapService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/StartChoice.h"
#include "Common/Services/PauseService.h"
#include "Common/TimeManager.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/GameTest.h"

namespace Furrow {
namespace {

class Saving : public GameTest {
protected:
    // Sets one row and leaves the others, so a digest stored beside the text no longer fits it and
    // the next start reports a change. A failed ASSERT here ends only this helper, not the test.
    void Put(std::string_view key, std::string text) {
        Store.Set(key, std::move(text));
        ASSERT_TRUE(Store.Flush());
    }
    /// As a person would edit the text: with the rows beside it gone, save the copies of unreadable ones.
    void WriteByHand(std::string text) {
        Services::MemoryKeyValueStore::Entries entries = Store.Stored();
        // The trailing underscore spares the main row, which is overwritten below; the digest, the
        // stamp and the earlier generation go. Were the digest left, the text would count as
        // changed since it was written, not as edited by hand.
        std::erase_if(entries, [](const auto& entry) {
            return entry.first.starts_with("game_state_save_") &&
                   !entry.first.starts_with("game_state_save_unreadable");
        });
        entries["game_state_save"] = std::move(text);
        Store = Services::MemoryKeyValueStore(std::move(entries));
    }
    /// Two generations on the store: 222 coins, and 111 before that.
    Services::MemoryKeyValueStore::Entries SaveTwoGenerations() {
        // The second save moves the text of the first under the previous key. The tests rely on
        // 111 still being there after the quit.
        Game.Start();
        for (const double coins : {111, 222}) {
            State().InventoryState.ItemsByIds["coin"] = coins;
            EXPECT_TRUE(Resolve<SaveService>().SaveGameState());
        }
        Game.Quit();
        return Store.Stored();
    }
    GameState Stored() const { return SaveReader::FromText(Store.Stored().at("game_state_save")); }
    GameState& State() { return Resolve<GameStateProvider>().State(); }
    // The cast comes before the division, so a stamp less than a second old gives a fraction and
    // not zero.
    double SecondsSinceStoredStamp() const {
        return static_cast<double>(TimeManager::LocalTicks() - Stored().LastSaveTimestamp) /
               TimeManager::TicksPerSecond;
    }
    auto SuccessLines() const {
        return std::count(Logged.Infos.begin(), Logged.Infos.end(),
                          "Save Common.Save.GameState by path = game_state_save");
    }
};

TEST_F(Saving, OnFocusLossAtMostEveryTenSecondsOnAPauseAlwaysOnThePeriodAndOnQuit) {
    Game.Start();
    Resolve<PauseService>().StartPause("Test");
    Runtime& runtime = Game.Run().Runtime();
    // Each pair holds the seconds to play and the writes expected in total. The clock reads 5, 12,
    // 15 and 23: 5 is too early, 12 saves, 15 is only 3 seconds after that save, and 23 is 11
    // after it and saves again.
    const std::pair<double, int> savesAfterPlaying[] = {{5, 0}, {7, 1}, {3, 1}, {8, 2}};
    for (const auto& [seconds, saves] : savesAfterPlaying) {
        Game.Wait(seconds);
        runtime.SetFocused(false);
        runtime.SetFocused(true);
        EXPECT_EQ(Store.WriteCount, saves) << seconds;
    }
    // Going to the background and coming back, each of them saves however recent the last save was.
    Game.Background();
    EXPECT_EQ(Store.WriteCount, 4);
    // The 23 seconds played so far count toward the period.
    Game.Wait(Resolve<AssetProvider>().Settings().AutoSavePeriod - 25);
    // The clock stands 2 seconds short of the period here (23 + period - 25), and the next 25
    // seconds cross it once.
    EXPECT_EQ(Store.WriteCount, 4);
    Game.Wait(25);
    EXPECT_EQ(Store.WriteCount, 5);
    Game.Quit();
    EXPECT_EQ(Store.WriteCount, 6);
    EXPECT_EQ(SuccessLines(), 6);
}

TEST_F(Saving, ASaveBeforeTheTimeAwayIsGrantedKeepsTheStamp) {
    Put("game_state_save", R"({"LastSaveTimestamp":638000000000000000})");
    Subscription early;
    Playtest::Setup setup;
    setup.BeforeStart = [&](GameRun& run) {
        // Had this save put the present time in the stamp, the time away would be measured from
        // now and come out as nothing.
        early = run.Runtime().OnSceneLoaded.Connect([&run](Scene&) { run.Resolve<SaveService>().SaveGameState(); });
    };
    Game.Start(setup);
    EXPECT_EQ(Stored().LastSaveTimestamp, 638000000000000000);
    Game.Quit();
    EXPECT_EQ(SecondsSinceStoredStamp(), 0);
}

TEST_F(Saving, AFailedWriteKeepsTheOldSaveAndIsTriedAgain) {
    Game.Start();
    Resolve<SaveService>().SaveGameState();
    State().GeneralState.MusicOff = true;
    Store.FailWrites = true;
    Game.Wait(11);
    Game.Background();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(SuccessLines(), 1);
    EXPECT_FALSE(Stored().GeneralState.MusicOff);

    Store.FailWrites = false;
    // The change was never set again, so the state in memory has to outlive the failed writes.
    Game.Background();
    EXPECT_TRUE(Stored().GeneralState.MusicOff);
}

TEST_F(Saving, AnUnreadableSaveIsKeptAndANewGameStarts) {
    // The first key for texts set aside is taken, so the new one has to go under the next number
    // and not overwrite it.
    Put("game_state_save_unreadable", "older");
    Put("game_state_save", R"({"GeneralState":)");
    Game.Start();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Count("coin"), 20);
    Game.Restart();
    EXPECT_EQ(Store.Get("game_state_save_unreadable"), "older");
    EXPECT_EQ(Store.Get("game_state_save_unreadable_2"), R"({"GeneralState":)");
}

TEST_F(Saving, ADamagedSaveGivesWayToTheOneBeforeItAndANewGameStartsOnlyWhenBothAre) {
    const Services::MemoryKeyValueStore::Entries saved = SaveTwoGenerations();
    const std::string& current = saved.at("game_state_save");
    ASSERT_EQ(SaveReader::FromText(saved.at("game_state_save_previous")).InventoryState.ItemsByIds.at("coin"), 111);

    // Every round begins from the sound rows. The damaged rows are returned as they were before
    // the start, to compare with what the game sets aside.
    const auto startOn = [&](const std::function<void(Services::MemoryKeyValueStore::Entries&)>& damage) {
        Services::MemoryKeyValueStore::Entries entries = saved;
        damage(entries);
        Store = Services::MemoryKeyValueStore(entries);
        Game.Start();
        return entries;
    };
    // One flipped bit anywhere in the text or its digest, each in a bit of its own.
    std::vector<std::pair<const char*, std::size_t>> flips;
    // The step is over a 61st of the length, so at most 61 places are tried: 6100 bytes give a
    // step of 101 and places 0 to 6060. The added 1 keeps the step above zero for a text under 61
    // bytes.
    for (std::size_t at = 0; at < current.size(); at += current.size() / 61 + 1)
        flips.emplace_back("game_state_save", at);
    flips.emplace_back("game_state_save", current.size() - 1);
    flips.emplace_back("game_state_save_digest", 3);
    for (const auto& flip : flips) {
        const auto& [key, at] = flip;
        const auto entries = startOn([&flip](auto& damaged) {
            // The bit follows from the position: place 101 flips bit 5 (101 % 8), a mask of 32.
            damaged.at(flip.first)[flip.second] ^= static_cast<char>(1 << (flip.second % 8));
        });
        EXPECT_EQ(Count("coin"), 111) << key << " " << at;
        const auto errors = TakeErrors();
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("the one saved before it"))) << at;
        // Where only the digest was hit, the text set aside is itself unchanged, since a mismatch
        // does not tell which of the two was damaged.
        EXPECT_EQ(Store.Get("game_state_save_unreadable"), entries.at("game_state_save")) << at;
        Game.Quit();
        // This start runs on what the first one left, so the recovery has to have been stored and
        // not just played.
        Game.Start();
        EXPECT_EQ(Count("coin"), 111) << "after another start " << at;
        Game.Quit();
    }

    startOn([](auto& entries) {
        // Byte 40 has to be a place where the flip makes the text unreadable. If it stayed
        // readable, the newest text would be played, as in the next test, so a change at the head
        // of the format may call for another index.
        entries.at("game_state_save")[40] ^= 4;
        entries.at("game_state_save_previous")[40] ^= 4;
    });
    EXPECT_EQ(Count("coin"), 20);
    // One error says that a new farm starts, and where both texts are kept.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("No saved game can be read, so a new farm starts"),
                    testing::HasSubstr("The saved game is kept under game_state_save_unreadable."),
                    testing::HasSubstr("The game saved before is kept under game_state_save_unreadable_2"))));
    EXPECT_TRUE(Store.Has("game_state_save_unreadable_2"));
    Game.Quit();
}

TEST_F(Saving, WhenNeitherGenerationIsSoundTheNewestThatCanBeReadIsPlayed) {
    Services::MemoryKeyValueStore::Entries entries = SaveTwoGenerations();
    // One digit changed in each.
    for (const auto& [key, from, to] : {std::tuple("game_state_save", "\"coin\":222", "\"coin\":292"),
                                        std::tuple("game_state_save_previous", "\"coin\":111", "\"coin\":191")}) {
        std::string& text = entries.at(key);
        // Checked first, because replace() at npos would throw. The changed text can still be
        // read; only its digest no longer fits.
        ASSERT_NE(text.find(from), std::string::npos) << key;
        text.replace(text.find(from), std::string_view(from).size(), to);
    }
    Store = Services::MemoryKeyValueStore(entries);
    Game.Start();
    EXPECT_EQ(Count("coin"), 292);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the newest that can be read is played")));
    EXPECT_EQ(Store.Get("game_state_save_unreadable"), entries.at("game_state_save"));
    EXPECT_EQ(Store.Get("game_state_save_unreadable_2"), entries.at("game_state_save_previous"));

    // The farm as it was played becomes the earlier generation, sound: a later damage falls back on it.
    Game.Quit();
    Game.Start();
    EXPECT_EQ(Count("coin"), 292);
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Game.Quit();
    EXPECT_EQ(SaveReader::FromText(*Store.Get("game_state_save_previous")).InventoryState.ItemsByIds.at("coin"), 292);
    entries = Store.Stored();
    entries.at("game_state_save").resize(100);
    Store = Services::MemoryKeyValueStore(entries);
    Game.Start();
    EXPECT_EQ(Count("coin"), 292);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the one saved before it starts")));
}

TEST_F(Saving, EachGenerationKeepsTheStampInUtcOfItsOwnText) {
    const Services::MemoryKeyValueStore::Entries saved = SaveTwoGenerations();
    // The row holds UTC milliseconds, a space and local ticks; stoll stops at the space and gives
    // the first number.
    const std::int64_t utc = std::stoll(saved.at("game_state_save_stamp_utc"));
    ASSERT_GT(utc, 0);
    const StartChoice choice = StartChoice::Of({saved, {}, {}});
    EXPECT_EQ(choice.Find({SavePlace::Store, 0})->SavedUtc, utc);
    // The stamp of the first save went along with its text.
    ASSERT_NE(choice.Find({SavePlace::Store, 1}), nullptr);
    // Le and not Lt, because both saves may fall in the same millisecond. Optional also fails if
    // the stamp is absent.
    EXPECT_THAT(choice.Find({SavePlace::Store, 1})->SavedUtc, testing::Optional(testing::Le(utc)));
}

TEST_F(Saving, AMemberNameOneByteOffIsReadAsThatMemberWhenThereIsNothingEarlier) {
    Game.Start();
    State().InventoryState.ItemsByIds["coin"] = 111;
    Game.Quit();
    ASSERT_FALSE(Store.Has("game_state_save_previous"));
    const Services::MemoryKeyValueStore::Entries saved = Store.Stored();
    std::string damaged = saved.at("game_state_save");
    damaged.replace(damaged.find("\"ItemsByIds\""), 12, "\"ItemsbyIds\"");

    for (const bool byHand : {false, true}) {
        Store = Services::MemoryKeyValueStore(saved);
        // Written by hand, the text has no digest and the odd name is the reason reported. With
        // Put the digest stays, and its mismatch is the reason.
        if (byHand) {
            WriteByHand(damaged);
        } else {
            Put("game_state_save", damaged);
        }
        Game.Start();
        EXPECT_EQ(Count("coin"), 111) << byHand;
        const std::string reason = byHand ? "\"ItemsbyIds\" looks like" : "changed since it was written";
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("as far as it can be read"),
                                                                      testing::HasSubstr(reason))));
        EXPECT_EQ(Store.Get("game_state_save_unreadable"), damaged) << byHand;
        Game.Quit();
        EXPECT_EQ(Stored().InventoryState.ItemsByIds.at("coin"), 111) << byHand;
    }
}

TEST_F(Saving, TheGameRunsAndSavesWhateverTheStoredNumbersAre) {
    Game.Start();
    Game.Quit();
    const std::string sound = *Store.Get("game_state_save");
    for (const char* number : {R"("NaN")", R"("-Infinity")", "1e300"}) {
        // The pattern takes numbers with a decimal part after a colon, such as :12.5, and leaves
        // whole ones such as "coin":222. With the digest row gone, the new text is not reported as
        // changed.
        WriteByHand(std::regex_replace(sound, std::regex(R"(:-?\d+\.\d+(E.\d+)?)"), std::string(":") + number));
        Game.Start();
        Game.Wait(1);
        Game.Quit();
        EXPECT_TRUE(Stored().InventoryState.WasGiveStartItems) << number;
        EXPECT_FALSE(Store.Has("game_state_save_unreadable")) << number;
    }
}

TEST_F(Saving, OldVersionsAreUpdatedAndNewerOnesReported) {
    Put("game_state_save", R"({"GeneralState":{"CurrentSaveVersion":-3}})");
    Game.Start();
    EXPECT_EQ(State().GeneralState.CurrentSaveVersion, 1);
    const std::int64_t firstLaunch = State().StatisticState.FirstLaunchTimestamp;
    EXPECT_EQ(firstLaunch, Playtest::Setup().UnixMilliseconds);

    // One above the version that the update reached. The restart reports it once and keeps the
    // number instead of lowering it.
    State().GeneralState.CurrentSaveVersion = 2;
    Game.Restart(1000);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Need realize Updater to new version"});
    EXPECT_EQ(State().GeneralState.CurrentSaveVersion, 2);
    EXPECT_EQ(State().StatisticState.FirstLaunchTimestamp, firstLaunch);
}

TEST_F(Saving, TheFarmComesBackWholeAfterASceneChange) {
    Game.Start();
    Game.Wait(1);
    const auto& objects = State().MapsState.GetOrCreate("Farm").EntityStates.States();
    const std::size_t objectCount = objects.size();
    std::vector<std::string> scenesAtCallback;
    const auto note = [&] { scenesAtCallback.push_back(Game.Run().Runtime().ActiveScene().Name()); };
    Resolve<MapService>().LoadNewScene("Farm", true, note);
    // Asked for while the first change is under way, so only one of the two callbacks may run.
    Resolve<MapService>().LoadNewScene("Farm", true, note);
    Play("expect-visible UI_LoadingScreen\nwait 1\nexpect-hidden UI_LoadingScreen\nexpect-visible MoveStick");
    EXPECT_EQ(scenesAtCallback, std::vector<std::string>{"Farm"});
    EXPECT_EQ(objects.size(), objectCount);
    EXPECT_EQ(Count("coin"), 20);
}

} // namespace
} // namespace Furrow
