// What lies beside the store file at a start: a new file that a mend left, the copy of the last save, a journal, and
// things that are no files at all.

#include <atomic>
#include <functional>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Common/Save/SaveReader.h"
#include "Safety/DiskTest.h"
#include "Support/Mishaps.h"

namespace Furrow::Safety {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A start so many minutes after the first one, in a zone so many hours ahead of UTC.
Playtest::Setup At(int minutes, int zoneHours = 0) {
    Playtest::Setup setup;
    setup.UnixMilliseconds += minutes * 60'000LL;
    setup.ZoneOffsetMilliseconds = zoneHours * 3'600'000LL;
    return setup;
}

class BesideTheStore : public DiskTest {
protected:
    std::filesystem::path File(const std::string& ending = "") const {
        return Folder.Path() / (Host::SqliteStore::FileName + ending);
    }
    std::string Bytes(const std::string& ending = "") const {
        return ReadFolder(Folder.Path()).at(Host::SqliteStore::FileName + ending);
    }

    /// Plays a start that saves once, and gives the number of that save.
    int SaveAt(const Playtest::Setup& setup) {
        GameOnDisk run(Folder.Path(), setup);
        EXPECT_TRUE(run.SaveNext());
        return run.SaveNumber();
    }
    int StartAt(int minutes, int zoneHours = 0) {
        return GameOnDisk(Folder.Path(), At(minutes, zoneHours)).SaveNumber();
    }
};

TEST_F(BesideTheStore, AnOlderNewFileOfAMendNeverBeatsAFarmEditedByHand) {
    SaveAt(At(0));
    const std::string older = Bytes();
    const int newer = SaveAt(At(10));
    // As the save docs say: a count changed, and the rows beside the text removed, with their stamp.
    RawDatabase(File()).Run(fmt::format(
        R"(UPDATE kv SET value = replace(value, '"gem":{}.0', '"gem":100.0') WHERE key = 'game_state_save';)"
        R"(DELETE FROM kv WHERE key LIKE 'game\_state\_save\_%' ESCAPE '\')"
        R"( AND key NOT LIKE 'game\_state\_save\_unreadable%' ESCAPE '\')",
        newer));
    WriteFolder(Folder.Path(), {{"store.db.new", older}});
    EXPECT_EQ(StartAt(20), 100);
    EXPECT_THAT(Logged.Errors, IsEmpty());
    // When either was saved cannot be told beside the edit: both are kept aside, and no save writes over them.
    EXPECT_THAT(Logged.Warnings,
                ElementsAre(HasSubstr("store.db.copy is set aside"),
                            AllOf(HasSubstr("store.db.new is set aside"), HasSubstr("cannot be told"))));
    EXPECT_TRUE(exists(File(".new.unreadable")));
    EXPECT_TRUE(exists(File(".copy.unreadable")));
    EXPECT_EQ(StartAt(30), 100);
}

TEST_F(BesideTheStore, AnOlderNewFileOfAMendBesideADamagedStoreNeverBeatsTheNewerCopy) {
    SaveAt(At(0));
    const std::string older = Bytes();
    const int newer = SaveAt(At(10));
    std::string store = Bytes();
    std::fill_n(store.begin(), 4096, '\0');
    WriteFolder(Folder.Path(), {{"store.db", store}, {"store.db.new", older}});
    EXPECT_EQ(StartAt(20), newer);
    // The error names the store's own damage, and the copy is written back into the new file that takes its place.
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("is damaged (file is not a database)"),
                                           HasSubstr("the copy kept beside the store starts")));
    std::filesystem::remove(File(".copy"));
    EXPECT_EQ(StartAt(30), newer);
}

TEST_F(BesideTheStore, ACopySavedAfterTheClockMovedBeatsTheEarlierSaveWhenTheLastIsLost) {
    struct Case {
        const char* What;
        Playtest::Setup Earlier;
        Playtest::Setup Later;
    };
    const Case cases[] = {
        {"summer time ends, and the earlier save is later on the local clock", At(0, 2), At(10, 1)},
        {"the clock is set back, and the earlier save is later in UTC", At(10), At(0)},
    };
    for (const Case& test : cases) {
        const Playtest::TemporaryFolder folder;
        std::filesystem::copy(Folder.Path(), folder.Path());
        const std::filesystem::path store = folder.Path() / Host::SqliteStore::FileName;
        {
            GameOnDisk run(folder.Path(), test.Earlier);
            ASSERT_TRUE(run.SaveNext());
        }
        int newer = 0;
        {
            GameOnDisk run(folder.Path(), test.Later);
            ASSERT_TRUE(run.SaveNext());
            newer = run.SaveNumber();
        }
        RawDatabase(store).Run("DELETE FROM kv WHERE key IN ('game_state_save', 'game_state_save_digest')");
        EXPECT_EQ(GameOnDisk(folder.Path(), At(20)).SaveNumber(), newer) << test.What;
        EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre(HasSubstr("the copy kept beside the store starts")))
            << test.What;
    }
}

TEST_F(BesideTheStore, ACopyThatCouldNotBeReplacedNeverBeatsTheStoresNewerSavesAfterTheClockIsSetBack) {
    SaveAt(At(10));
    // Nothing can take the copy's place, and two runs land their saves on quitting, stamped before the copy.
    std::filesystem::create_directories(File(".copy.new") / "in the way");
    int newer = 0;
    for (const int minutes : {0, 1}) {
        GameOnDisk run(Folder.Path(), At(minutes));
        run.Game.Run().Resolve<InventoryService>().AddToItem("gem", 1);
        newer = run.SaveNumber();
    }
    EXPECT_THAT(std::exchange(Logged.Warnings, {}), Contains(HasSubstr("Could not keep the copy")));
    EXPECT_EQ(StartAt(5), newer);
    EXPECT_THAT(Logged.Errors, IsEmpty());
    Logged.Warnings.clear();
}

/// What a kill at each write to the store, of a start on the folder and of its save on quitting, leaves.
std::vector<FolderFiles> KilledAtEachWrite(const std::filesystem::path& folder, const Playtest::Setup& setup) {
    std::vector<FolderFiles> left;
    for (int write = 1;; ++write) {
        const Playtest::TemporaryFolder run;
        std::filesystem::copy(folder, run.Path());
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            DieAtWrite(write);
            Log::Guard([&] { GameOnDisk(run.Path(), setup); });
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) return left;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            ADD_FAILURE() << "the start ended by itself before write " << write;
            return left;
        }
        left.push_back(ReadFolder(run.Path()));
    }
}

TEST_F(BesideTheStore, ACopyThatReadsButFailsItsDigestIsPlayedAsItReadsWhenNothingElseCanBe) {
    const int saved = SaveAt(At(0));
    std::filesystem::remove(File());
    std::string copy = Bytes(".copy");
    // One digit of the count changed.
    const std::string from = fmt::format(R"(\"gem\":{}.0)", saved);
    ASSERT_NE(copy.find(from), std::string::npos);
    copy.replace(copy.find(from), from.size(), fmt::format(R"(\"gem\":{}.0)", saved + 10));
    WriteFolder(Folder.Path(), {{"store.db.copy", copy}});
    // Until the store holds the farm so played, the copy is where the next start finds it.
    const std::vector<FolderFiles> kills = KilledAtEachWrite(Folder.Path(), At(10));
    EXPECT_THAT(kills, Not(IsEmpty()));
    for (const FolderFiles& killed : kills) {
        const Playtest::TemporaryFolder folder;
        WriteFolder(folder.Path(), killed);
        EXPECT_EQ(GameOnDisk(folder.Path(), At(20)).SaveNumber(), saved + 10)
            << "killed at write " << &killed - &kills[0] + 1;
    }
    Logged.Errors.clear();
    Logged.Warnings.clear();
    EXPECT_EQ(StartAt(10), saved + 10);
    EXPECT_THAT(std::exchange(Logged.Errors, {}),
                ElementsAre(AllOf(HasSubstr("as far as it can be read"), HasSubstr("the copy kept beside the store"))));
    EXPECT_TRUE(exists(File(".copy.unreadable")));
    // The store holds the farm so played, sound.
    std::filesystem::remove(File(".copy"));
    EXPECT_EQ(StartAt(20), saved + 10);
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(BesideTheStore, ANewFarmOverFilesThatCannotBeReadSaysWhereTheyAreKept) {
    SaveAt(At(0));
    WriteFolder(Folder.Path(), {{"store.db", std::string(8192, 'x')}, {"store.db.copy", "{\"game_state_save\""}});
    EXPECT_EQ(StartAt(10), 0);
    EXPECT_THAT(Logged.Errors,
                Contains(AllOf(HasSubstr("No saved game can be read, so a new farm starts"),
                               HasSubstr("store.db is kept as " + File(".unreadable").string()),
                               HasSubstr("store.db.copy is kept as " + File(".copy.unreadable").string()))));
}

/// The save that a start in a child process plays, or nothing when it has not begun to play within a time that no
/// start comes near.
std::optional<int> StartWithin(const std::filesystem::path& folder, int seconds) {
    auto* played = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    played->store(-1);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Log::Guard([&] { played->store(GameOnDisk(folder).SaveNumber()); });
        _exit(0);
    }
    int status = 0;
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == seconds * 10) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        usleep(100'000);
    }
    const int number = played->load();
    munmap(played, sizeof(std::atomic<int>));
    return number < 0 ? std::nullopt : std::optional(number);
}

TEST_F(BesideTheStore, NothingThatIsNotAPlainFileHangsOrSwampsTheStart) {
    const int saved = SaveAt(At(0));
    const auto pipe = [](const std::filesystem::path& path) {
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    };
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> strays[] = {
        {"a pipe in place of the copy", [&](const auto& store) { pipe(store.string() + ".copy"); }},
        {"a pipe in place of the journal", [&](const auto& store) { pipe(store.string() + "-journal"); }},
        {"a pipe in place of the new file of a mend", [&](const auto& store) { pipe(store.string() + ".new"); }},
        {"a pipe in place of the store", [&](const auto& store) { pipe(store); }},
        {"a copy that leads to a device",
         [](const auto& store) {
             std::filesystem::remove(store.string() + ".copy");
             std::filesystem::create_symlink("/dev/zero", store.string() + ".copy");
         }},
        {"a copy of 3 GB, nearly all of it a hole",
         [](const auto& store) { std::filesystem::resize_file(store.string() + ".copy", 3ull << 30); }},
    };
    for (const auto& [what, befall] : strays) {
        const Playtest::TemporaryFolder folder;
        std::filesystem::copy(Folder.Path(), folder.Path());
        befall(folder.Path() / Host::SqliteStore::FileName);
        EXPECT_EQ(StartWithin(folder.Path(), 60), saved) << what;
        // Set aside, and not read.
        bool isSetAside = false;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            isSetAside |= file.path().filename().string().ends_with(".unreadable");
        }
        EXPECT_TRUE(isSetAside) << what;
    }
}

TEST_F(BesideTheStore, AStoreSwitchedToAWriteAheadLogIsWrittenThroughItsOwnJournalOrNotAtAll) {
    const auto journalMode = [&] { return RawDatabase(File()).Run("PRAGMA journal_mode"); };
    // A file that another program has left in that mode, as a file renamed into place may be.
    RawDatabase(File()).Run("PRAGMA journal_mode = WAL");
    GameOnDisk run(Folder.Path());
    EXPECT_TRUE(run.SaveNext());
    EXPECT_EQ(journalMode(), "delete");
    {
        // Another program switches it in play, and keeps it open.
        RawDatabase other(File());
        other.Run("PRAGMA journal_mode = WAL");
        other.Run("SELECT count(*) FROM kv");
        const int before = run.SaveNumber();
        const bool landed = run.SaveNext();
        // What a kill now leaves, without the copy beside the store: a start sets the log aside unread.
        FolderFiles killed = ReadFolder(Folder.Path());
        killed.erase(Host::SqliteStore::CopyName);
        const Playtest::TemporaryFolder after;
        WriteFolder(after.Path(), killed);
        const auto text = Host::SqliteStore(after.Path()).Get("game_state_save");
        ASSERT_TRUE(text);
        EXPECT_EQ(SaveReader::FromText(*text).InventoryState.ItemsByIds.at("gem"), landed ? before + 1 : before);
        if (!landed) {
            EXPECT_THAT(UnsavedLine(run), testing::Optional(HasSubstr("another program")));
        }
    }
    // Once the other program has let go, the file is written in the store's own mode again.
    EXPECT_TRUE(run.SaveNext());
    EXPECT_EQ(journalMode(), "delete");
    EXPECT_FALSE(exists(File("-wal")));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Furrow::Safety
