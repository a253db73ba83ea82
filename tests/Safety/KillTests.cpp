#include <atomic>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Inventories/InventoryService.h"
#include "Core/Input/InputData.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/RectTransform.h"
#include "Host/Sqlite/SqliteStore.h"
#include "Safety/SafetyTest.h"
#include "Support/FileSizeLimit.h"
#include "Support/Mishaps.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Safety {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

/// The game on a store in a real folder. Its gems number its saves.
struct GameOnDisk {
    explicit GameOnDisk(const std::filesystem::path& folder) : Store(folder), Game(GameContent(), Store) {
        Game.Start();
    }

    int SaveNumber() const { return Math::ToInt(Playtest::ItemCount(Game, "gem")); }

    bool SaveNext() {
        Game.Run().Resolve<InventoryService>().AddToItem("gem", 1);
        return Game.Run().Resolve<SaveService>().SaveGameState();
    }

    Host::SqliteStore Store;
    Playtest::Simulation Game;
};

class DiskTest : public testing::Test {
protected:
    void SetUp() override {
        Host::SqliteStore store(Folder.Path());
        StoreSave(store, RichSave());
    }

    std::string SaveOnDisk() const { return StoredSave(Host::SqliteStore(Folder.Path())); }

    /// The line over the game that says that the farm is not being saved, in the frame that follows.
    static std::optional<std::string> UnsavedLine(GameOnDisk& run) {
        run.Game.Frame();
        for (const std::string& text : Ui::VisibleTexts()) {
            if (text.starts_with("Your farm is not being saved")) return text;
        }
        return std::nullopt;
    }

    void ExpectToPlayOnUnsaved(GameOnDisk& run, std::string_view why) {
        EXPECT_EQ(Playtest::ItemCount(run.Game, "coin"), 20000);
        EXPECT_FALSE(run.SaveNext());
        EXPECT_THAT(std::exchange(Logged.Errors, {}), Contains(HasSubstr("Could not write")));
        EXPECT_THAT(UnsavedLine(run), Optional(EndsWith(why)));
        Playtest::Script("walk-to Bed1\nhold Interact 1\nwithin 5 expect-item carrot = 28").Run(run.Game, std::cout);
    }

    Playtest::TemporaryFolder Folder;
    Log::Capture Logged;
};

TEST_F(DiskTest, ALastSaveWithABadPageGivesTheOneBeforeAndTheFileIsMended) {
    // What a crash after two saves leaves, on a disk that then loses a page of the last one.
    const Playtest::TemporaryFolder crashed;
    int before = 0;
    {
        GameOnDisk run(Folder.Path());
        ASSERT_TRUE(run.SaveNext());
        before = run.SaveNumber();
        ASSERT_TRUE(run.SaveNext());
        std::filesystem::copy(Folder.Path(), crashed.Path());
    }
    BreakRow(crashed.Path() / Host::SqliteStore::FileName, "game_state_save");
    {
        GameOnDisk run(crashed.Path());
        EXPECT_EQ(run.SaveNumber(), before);
        EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre(HasSubstr("is damaged")));
        EXPECT_TRUE(run.SaveNext());
    }
    EXPECT_EQ(GameOnDisk(crashed.Path()).SaveNumber(), before + 1);
    EXPECT_TRUE(exists(crashed.Path() / "store.db.unreadable"));
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(DiskTest, InAReadOnlyFolderTheFarmLoadsAndPlaysAndStaysWhole) {
    {
        const ReadOnlyFolder readOnly(Folder.Path());
        GameOnDisk run(Folder.Path());
        // The file system says so before any save.
        EXPECT_THAT(UnsavedLine(run), Optional(EndsWith(":\nthis user may not write its folder.")));
        ExpectToPlayOnUnsaved(run, ":\nthis user may not write its folder.");
    }
    EXPECT_EQ(SaveOnDisk(), RichSave());
}

TEST_F(DiskTest, OnAFullDiskTheFarmLoadsAndPlaysAndStaysWhole) {
    {
        const FileSizeLimit full(0);
        GameOnDisk run(Folder.Path());
        ExpectToPlayOnUnsaved(run, ":\nthe disk is full.");
    }
    EXPECT_EQ(SaveOnDisk(), RichSave());
}

TEST_F(DiskTest, ADiskThatFillsInPlayIsShownOverTheGameUntilASaveLands) {
    GameOnDisk run(Folder.Path());
    ASSERT_TRUE(run.SaveNext());
    EXPECT_EQ(UnsavedLine(run), std::nullopt);
    {
        const FileSizeLimit full(0);
        EXPECT_FALSE(run.SaveNext());
    }
    EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre(HasSubstr("Could not write")));
    EXPECT_THAT(UnsavedLine(run), Optional(EndsWith(":\nthe disk is full.")));

    // The look pad beneath it still takes a finger.
    const Vec2 middle =
        Ui::RectTransform::Of(*Playtest::FindActive("UnsavedFarmLine/Card").at(0)).ScreenRect().Center();
    Input::Current().Post(PointerEvent{1, PointerPhase::Down, middle});
    Input::Current().Post(PointerEvent{1, PointerPhase::Move, middle + Vec2(30, 0)});
    run.Game.Frame();
    EXPECT_GT(run.Game.Run().Resolve<InputData>().RotateJoystick.Direction.x, 0);
    Input::Current().Post(PointerEvent{1, PointerPhase::Up, middle + Vec2(30, 0)});

    EXPECT_TRUE(run.SaveNext());
    EXPECT_EQ(UnsavedLine(run), std::nullopt);
}

TEST_F(DiskTest, ADiskThatFillsAtAnyPointOfASaveKeepsTheOneBefore) {
    GameOnDisk run(Folder.Path());
    int failures = 0;
    for (rlim_t room = 0;; room += 3000, ++failures) {
        const std::string before = StoredSave(run.Store);
        if (const FileSizeLimit limit(room); run.SaveNext()) break;
        // A copy is what a start after a crash would find, with any journal still to be rolled back.
        const Playtest::TemporaryFolder copy;
        std::filesystem::copy(Folder.Path(), copy.Path());
        ASSERT_EQ(StoredSave(Host::SqliteStore(copy.Path())), before) << "with room for " << room;
        ASSERT_LT(room, 1'000'000u) << "saving never recovered";
    }
    EXPECT_GT(failures, 10);
}

class LongKill : public DiskTest {
protected:
    ~LongKill() override { munmap(Completed, sizeof(*Completed)); }

    [[noreturn]] void SaveUntilKilled(int fatalWrite) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (fatalWrite > 0) DieAtWrite(fatalWrite);
        Log::Guard([&] {
            for (GameOnDisk run(Folder.Path()); run.SaveNext(); run.Game.Frame()) *Completed = run.SaveNumber();
        });
        _exit(1);
    }

    /// The number of the last save that the child has seen succeed, in memory that both share.
    std::atomic<int>* Completed =
        new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>;
};

TEST_F(LongKill, EveryStartLoadsTheLastCompletedSaveOrANewerOne) {
    RandomSource random(SeedNumber(1));
    RandomSource delays(random.Next());
    int midWrite = 0;
    *Completed = GameOnDisk(Folder.Path()).SaveNumber();
    for (int kills = 0; kills < 200; ++kills) {
        const int before = *Completed;
        // Writing takes so little of the time that a kill by the clock hardly ever falls between two pages.
        const int fatalWrite = kills % 2 ? random.Range(1, 100) : 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(fatalWrite);

        // Of the kills by the clock, every other one does not wait for the first save, and may strike the start-up.
        const auto isDue = [&] { return fatalWrite == 0 && (kills % 4 == 0 || *Completed != before); };
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            const bool strike = isDue();
            std::this_thread::sleep_for(std::chrono::microseconds(strike ? delays.Range(0, 30'000) : 1000));
            if (strike) kill(child, SIGKILL);
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        midWrite += exists(Folder.Path() / "store.db-journal");

        const GameOnDisk next(Folder.Path());
        ASSERT_THAT(next.SaveNumber() - *Completed, testing::AnyOf(0, 1)) << "after kill " << kills;
        ASSERT_THAT(Logged.Errors, IsEmpty());
        ASSERT_THAT(FindFaults(next.Game), IsEmpty());
        *Completed = next.SaveNumber();
    }
    std::cout << midWrite << " of the kills struck in the middle of a write\n";
    EXPECT_GT(midWrite, 50);
}

} // namespace
} // namespace Furrow::Safety
