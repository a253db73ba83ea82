#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Inventories/InventoryService.h"
#include "Common/Save/SaveReader.h"
#include "Core/Input/InputData.h"
#include "Engine/Services/Unkept.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/RectTransform.h"
#include "Host/Sqlite/SqliteStore.h"
#include "Host/Sqlite/StoreSteps.h"
#include "Safety/DiskTest.h"
#include "Support/FileSizeLimit.h"
#include "Support/Mishaps.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Safety {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

TEST_F(DiskTest, ALastSaveWithABadPageAndNoCopyGivesTheOneBeforeAndTheFileIsMended) {
    // What a crash after two saves leaves, on a disk that then loses a page of the last one, and the copy beside it.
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
    std::filesystem::remove(crashed.Path() / Host::SqliteStore::CopyName);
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
        EXPECT_THAT(UnsavedLine(run), Optional(EndsWith(Ending(Services::Unkept::FolderNotAllowed))));
        ExpectToPlayOnUnsaved(run, Ending(Services::Unkept::FolderNotAllowed));
    }
    EXPECT_EQ(SaveOnDisk(), RichSave());
}

TEST_F(DiskTest, OnAFullDiskTheFarmLoadsAndPlaysAndStaysWhole) {
    {
        const FileSizeLimit full(0);
        GameOnDisk run(Folder.Path());
        ExpectToPlayOnUnsaved(run, Ending(Services::Unkept::DiskFull));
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
    EXPECT_THAT(UnsavedLine(run), Optional(EndsWith(Ending(Services::Unkept::DiskFull))));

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

TEST_F(DiskTest, AWholeNewFileOfAnOlderFarmIsSetAsideAndTheNewerFarmPlays) {
    // As a folder restored in part from a backup leaves it: the new file of a mend, from a farm played further since.
    std::string older;
    int newer = 0;
    {
        GameOnDisk run(Folder.Path());
        ASSERT_TRUE(run.SaveNext());
        older = ReadFolder(Folder.Path()).at(Host::SqliteStore::FileName);
        run.Game.Wait(1);
        ASSERT_TRUE(run.SaveNext());
        newer = run.SaveNumber();
    }
    WriteFolder(Folder.Path(), {{"store.db.new", older}});
    EXPECT_EQ(GameOnDisk(Folder.Path()).SaveNumber(), newer);
    EXPECT_THAT(Logged.Warnings,
                ElementsAre(AllOf(HasSubstr("store.db.new is set aside"), HasSubstr("is older than"))));
    EXPECT_THAT(Logged.Errors, IsEmpty());
    EXPECT_TRUE(exists(Folder.Path() / "store.db.new.unreadable"));
}

/// The journal that a program ended in the middle of a write to the database leaves, with the pages as they were.
std::string JournalCutShort(const std::string& database, const std::string& write) {
    const Playtest::TemporaryFolder scratch;
    WriteFolder(scratch.Path(), {{"cut.db", database}});
    RawDatabase cut(scratch.Path() / "cut.db");
    // With room for one page in memory, the write spills into the file before it commits: the journal then holds the
    // count of its pages, and the next program that opens the file plays it back.
    cut.Run("PRAGMA cache_size = 1; BEGIN; " + write);
    std::string journal = ReadFolder(scratch.Path())["cut.db-journal"];
    if (journal.size() < 12 || journal.substr(8, 4) == std::string(4, '\0')) {
        throw std::runtime_error("the write left no journal to be played back");
    }
    return journal;
}

/// What another database, open in another program, has not yet moved from its write-ahead log into its file.
std::string LogOfAnotherDatabase() {
    const Playtest::TemporaryFolder scratch;
    RawDatabase other(scratch.Path() / "other.db");
    other.Run("PRAGMA journal_mode = WAL");
    other.Run("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
              "INSERT INTO kv VALUES('game_state_save', hex(randomblob(20000)))");
    return ReadFolder(scratch.Path()).at("other.db-wal");
}

std::string AnotherDatabase() {
    const Playtest::TemporaryFolder scratch;
    RawDatabase(scratch.Path() / "other.db")
        .Run("CREATE TABLE other(value); INSERT INTO other VALUES(hex(randomblob(30000)))");
    return ReadFolder(scratch.Path()).at("other.db");
}

/// A farm saved twice, the second time a frame after the first, and quit; then its files are damaged.
class DamagedFiles : public DiskTest {
protected:
    static constexpr const char* Store = Host::SqliteStore::FileName;
    static constexpr const char* Copy = Host::SqliteStore::CopyName;
    static constexpr std::size_t PageSize = 4096;

    struct Damage {
        std::string What;
        FolderFiles Files;
    };

    void SetUp() override {
        DiskTest::SetUp();
        {
            GameOnDisk run(Folder.Path());
            ASSERT_TRUE(run.SaveNext());
            First = ReadFolder(Folder.Path());
            run.Game.Frame();
            ASSERT_TRUE(run.SaveNext());
            Last = run.SaveNumber();
        }
        Saved = ReadFolder(Folder.Path());
        ASSERT_EQ(Saved.at(Store).size() % PageSize, 0u);
        Rows = Host::SqliteStore(Folder.Path()).Stored();
        ASSERT_EQ(Gems(Rows.at("game_state_save")), Last);
        ASSERT_EQ(Gems(Rows.at("game_state_save_previous")), Last - 1);
    }

    static int Gems(const std::string& text) {
        return Math::ToInt(SaveReader::FromText(text).InventoryState.ItemsByIds.at("gem"));
    }

    /// The save that the next start plays on the files. What it logs is taken.
    int StartOn(const FolderFiles& files) {
        const Playtest::TemporaryFolder folder;
        WriteFolder(folder.Path(), files);
        const int number = GameOnDisk(folder.Path()).SaveNumber();
        Logged.Errors.clear();
        Logged.Warnings.clear();
        return number;
    }

    Damage Changed(const std::string& name, std::size_t at) const {
        FolderFiles files = Saved;
        files.at(name)[at] ^= '\xff';
        return {fmt::format("byte {} of {} changed", at, name), std::move(files)};
    }

    /// Each byte of the store changed that `next` leads to from `from`, up to `to`.
    std::vector<Damage> ChangedBytes(std::size_t from, std::size_t to,
                                     const std::function<std::size_t(std::size_t)>& next) const {
        std::vector<Damage> damage;
        for (std::size_t at = from; at < std::min(to, Saved.at(Store).size()); at = next(at)) {
            damage.push_back(Changed(Store, at));
        }
        return damage;
    }

    /// Each byte of the store changed that `next` leads to, each cut and each zeroed page, and the files that another
    /// program may leave beside it.
    std::vector<Damage> DamagedStores(const std::function<std::size_t(std::size_t)>& next) const {
        const std::string& store = Saved.at(Store);
        std::vector<Damage> damage = ChangedBytes(0, store.size(), next);
        for (std::size_t page = 0; page < store.size() / PageSize; ++page) {
            FolderFiles cut = Saved;
            cut.at(Store).resize(page * PageSize);
            damage.push_back({fmt::format("cut after {} pages", page), std::move(cut)});
            FolderFiles zeroed = Saved;
            std::fill_n(zeroed.at(Store).begin() + static_cast<std::ptrdiff_t>(page * PageSize), PageSize, '\0');
            damage.push_back({fmt::format("page {} zeroed", page + 1), std::move(zeroed)});
        }
        const auto beside = [&](std::string what, const std::string& name, std::string bytes) {
            FolderFiles files = Saved;
            files[name] = std::move(bytes);
            damage.push_back({std::move(what), std::move(files)});
        };
        beside("a write-ahead log of another database", std::string(Store) + "-wal", LogOfAnotherDatabase());
        beside("a journal of another database", std::string(Store) + "-journal",
               JournalCutShort(AnotherDatabase(), "UPDATE other SET value = value || 'more'"));
        beside("a journal of the file before the last save", std::string(Store) + "-journal",
               JournalCutShort(First.at(Store), "UPDATE kv SET value = value || 'more'"));
        return damage;
    }

    std::vector<Damage> DamagedCopies() const {
        const std::string& copy = Saved.at(Copy);
        std::vector<Damage> damage;
        for (const std::size_t at : {std::size_t{0}, copy.size() / 3, copy.size() / 2, copy.size() - 2}) {
            damage.push_back(Changed(Copy, at));
        }
        for (const std::size_t size : {std::size_t{0}, copy.size() / 2, copy.size() - 1}) {
            FolderFiles cut = Saved;
            cut.at(Copy).resize(size);
            damage.push_back({fmt::format("copy cut to {} bytes", size), std::move(cut)});
        }
        FolderFiles removed = Saved;
        removed.erase(Copy);
        damage.push_back({"copy removed", std::move(removed)});
        FolderFiles older = Saved;
        older.at(Copy) = First.at(Copy);
        damage.push_back({"copy of the save before", std::move(older)});
        return damage;
    }

    /// Each start on damaged files plays one of the saves expected.
    void ExpectToPlay(const std::set<int>& expected, const std::vector<Damage>& damage) {
        std::vector<std::string> losses;
        for (const Damage& row : damage) {
            if (const int played = StartOn(row.Files); !expected.contains(played)) {
                losses.push_back(fmt::format("{}: save {}", row.What, played));
            }
        }
        EXPECT_THAT(losses, IsEmpty()) << losses.size() << " of " << damage.size() << " damaged files";
    }

    FolderFiles First;
    FolderFiles Saved;
    /// The rows of the store as saved.
    Services::IKeyValueStore::Entries Rows;
    int Last = 0;
};

TEST_F(DamagedFiles, AnyDamageToTheStoreFileGivesTheLastSaveOrTheOneBefore) {
    // Each byte of the header and of the first page's own header, and a stride through the rest.
    constexpr std::size_t Headers = 112;
    const auto next = [](std::size_t at) { return at + (at < Headers ? 1 : at < PageSize ? 37 : 4099); };
    ExpectToPlay({Last, Last - 1}, DamagedStores(next));
}

TEST_F(DamagedFiles, AStorePlayedFromTheCopyIsMendedFromIt) {
    const std::filesystem::path store = Folder.Path() / Store;
    BreakRow(store, "game_state_save");
    BreakRow(store, "game_state_save_previous");
    {
        GameOnDisk run(Folder.Path());
        EXPECT_EQ(run.SaveNumber(), Last);
        EXPECT_THAT(std::exchange(Logged.Errors, {}), Contains(HasSubstr("the copy kept beside the store starts")));
    }
    // The store holds the last save again, and the next save keeps it as the earlier generation.
    std::filesystem::remove(Folder.Path() / Copy);
    {
        GameOnDisk run(Folder.Path());
        EXPECT_EQ(run.SaveNumber(), Last);
        EXPECT_TRUE(run.SaveNext());
    }
    EXPECT_THAT(Logged.Errors, IsEmpty());
    BreakRow(store, "game_state_save");
    std::filesystem::remove(Folder.Path() / Copy);
    EXPECT_EQ(GameOnDisk(Folder.Path()).SaveNumber(), Last);
}

TEST_F(DamagedFiles, TheCopyIsPlayedOnlyWhenItIsNewerThanTheEarlierGeneration) {
    // The last save's text is damaged; its digest, beside it, may still say which text it was.
    const auto stamped = [&](const std::string& key, std::int64_t stamp) {
        const std::string text = Rows.at(key);
        static const std::regex Stamp(R"("LastSaveTimestamp":\d+)");
        return std::regex_replace(text, Stamp, fmt::format(R"("LastSaveTimestamp":{})", stamp));
    };
    struct Case {
        const char* What;
        std::int64_t CopyStamp;
        std::int64_t EarlierStamp;
        bool IsDigestKept;
        int Played;
    };
    constexpr std::int64_t Later = 638800000000000000;
    constexpr std::int64_t Sooner = Later - 600'000'000;
    const Case cases[] = {
        {"a newer copy", Later, Sooner, false, Last},
        {"an older copy", Sooner, Later, false, Last - 1},
        {"the last save, whose stamp the clock set back", Sooner, Later, true, Last},
    };
    for (const Case& test : cases) {
        const std::string copy = stamped("game_state_save", test.CopyStamp);
        const std::string earlier = stamped("game_state_save_previous", test.EarlierStamp);
        const Playtest::TemporaryFolder folder;
        {
            Host::SqliteStore written(folder.Path());
            written.Set("game_state_save", copy.substr(0, copy.size() / 2));
            written.Set("game_state_save_digest", test.IsDigestKept ? SaveService::Digest(copy) : "lost");
            written.Set("game_state_save_previous", earlier);
            written.Set("game_state_save_previous_digest", SaveService::Digest(earlier));
            ASSERT_TRUE(written.Flush());
            ASSERT_TRUE(
                written.KeepCopy({{"game_state_save", copy}, {"game_state_save_digest", SaveService::Digest(copy)}}));
        }
        EXPECT_EQ(GameOnDisk(folder.Path()).SaveNumber(), test.Played) << test.What;
        EXPECT_THAT(
            std::exchange(Logged.Errors, {}),
            ElementsAre(HasSubstr(test.Played == Last ? "the copy kept beside the store" : "the one saved before it")))
            << test.What;
    }
}

TEST_F(DamagedFiles, AKillAtAnyStepOfKeepingTheCopyLeavesTheLastSave) {
    static std::vector<FolderFiles> crashes;
    static std::filesystem::path folder;
    crashes.clear();
    folder = Folder.Path();
    int number = 0;
    {
        GameOnDisk run(Folder.Path());
        // What a kill at each step would leave: the store has the save, and the copy the one before or this one.
        Host::BeforeCopyStep = [](Host::CopyStep) { crashes.push_back(ReadFolder(folder)); };
        EXPECT_TRUE(run.SaveNext());
        Host::BeforeCopyStep = nullptr;
        number = run.SaveNumber();
    }
    ASSERT_EQ(crashes.size(), 4u);
    for (const FolderFiles& crash : crashes) {
        EXPECT_EQ(StartOn(crash), number) << &crash - crashes.data();
    }
}

class SlowDamagedFiles : public DamagedFiles {};

/// A quarter of the first page each, so that each stays well within a test's time under the sanitizers.
class SlowDamagedFirstPage : public DamagedFiles, public testing::WithParamInterface<int> {};

TEST_P(SlowDamagedFirstPage, AnyByteChangedGivesTheLastSaveOrTheOneBefore) {
    const std::size_t from = PageSize / 4 * static_cast<std::size_t>(GetParam());
    ExpectToPlay({Last, Last - 1}, ChangedBytes(from, from + PageSize / 4, [](std::size_t at) { return at + 1; }));
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowDamagedFirstPage, testing::Range(0, 4));

TEST_F(SlowDamagedFiles, BytesThroughTheRestOfTheStoreChangedGiveTheLastSaveOrTheOneBefore) {
    ExpectToPlay({Last, Last - 1}, ChangedBytes(PageSize, SIZE_MAX, [](std::size_t at) { return at + 61; }));
}

TEST_F(DamagedFiles, DamageToTheCopyAloneGivesTheLastSave) { ExpectToPlay({Last}, DamagedCopies()); }

TEST_F(DiskTest, ACopyThatCannotBeKeptIsAWarningAndTheSaveLandsAllTheSame) {
    int number = 0;
    {
        GameOnDisk run(Folder.Path());
        std::filesystem::create_directories(Folder.Path() / (std::string(Host::SqliteStore::CopyName) + ".new") / "x");
        EXPECT_TRUE(run.SaveNext());
        number = run.SaveNumber();
        EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("Could not keep the copy of game_state_save")));
    }
    EXPECT_EQ(GameOnDisk(Folder.Path()).SaveNumber(), number);
    EXPECT_THAT(Logged.Errors, IsEmpty());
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
