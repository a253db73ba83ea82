/*
 * Puts SqliteStore through damage, crashes, full disks, missing rights and rival programs, using
 * real files in a temporary folder. Most tests follow one path: write rows through a store, do
 * something to the files, then open a store again and compare its rows, the files left beside it
 * and the captured log. An open store holds a claim on its file, so a store has to be gone before
 * the next one opens on the same folder, and many inner blocks are there for that. Tables of
 * damage, obstacles and hindrances supply the cases of the parameterised tests. Crashes are played
 * in a forked child that kills itself at a chosen step, after which the parent looks at what is
 * left on disk.
 */
#include "Host/Sqlite/SqliteStore.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "Common/Save/StartChoice.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Unkept.h"
#include "Host/HostError.h"
#include "Host/Sqlite/StoreSteps.h"
#include "Support/FileSizeLimit.h"
#include "Support/Mishaps.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStoreTest : public testing::Test {
protected:
    // The ending is put straight after the store's file name, so File("-wal") and File(".new")
    // name the files that stand beside the store.
    std::filesystem::path File(const std::string& ending = "") const {
        return Folder.Path() / (SqliteStore::FileName + ending);
    }

    // The store goes when this returns and gives up its claim, so a test can open its own straight
    // after. Calling this while a test has a store open on the folder would throw. A failed ASSERT
    // leaves this helper but not the test that called it.
    void Store(const char* key, const std::string& value) const {
        SqliteStore store(Folder.Path());
        store.Set(key, value);
        ASSERT_TRUE(store.Flush());
    }

    Playtest::TemporaryFolder Folder;
    // Gathers what is logged through the whole test. A test that checks the log in rounds empties
    // the list with std::exchange, or the messages of one round would count in the next.
    Log::Capture Logged;
};

/// A farm's worth of rows, over many pages of the table and of its index.
SqliteStore::Entries ManyRows() {
    SqliteStore::Entries rows;
    // The values come to 300 * 900 = 270,000 bytes, which is well over the 64,000 byte limit that
    // some tests set. Each value is one letter repeated, chosen by the number: row 27 holds 'b',
    // since 27 % 26 is 1.
    for (int number = 0; number < 300; ++number)
        rows[fmt::format("key {:03}", number)] = std::string(900, 'a' + number % 26);
    return rows;
}

void Overwrite(const std::filesystem::path& file, std::int64_t at, const std::string& bytes) {
    // Opening for both reading and writing keeps the rest of the file. Opening for writing alone
    // would empty it first, and the damage would no longer be confined to the given bytes.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Damage that a table scan reads past, and that makes writes fail.
struct Damage {
    // Becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores but no spaces. Tests also compare it to tell which rows a case should lose, so
    // renaming a case means changing those comparisons too.
    const char* Name;
    std::function<void(const std::filesystem::path& file)> Apply;

    // GoogleTest finds this by the type of the argument and prints the name for a failed case, in
    // place of the raw bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }
};

const Damage Damages[] = {
    {"AnIndexPage",
     [](const std::filesystem::path& file) {
         std::int64_t page = 0;
         std::int64_t size = 0;
         {
             // The connection closes at the end of this block, before the bytes are changed, so
             // SQLite neither holds the old page in its cache nor writes over the damage.
             RawDatabase raw(file);
             // SQLite gives this name to the index that it makes by itself for the key of kv. The
             // rows are in the table's own pages, which is why they can all still be read.
             page = std::stoll(raw.Run("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'"));
             size = std::stoll(raw.Run("PRAGMA page_size"));
         }
         // SQLite counts pages from 1, so with pages of 4096 bytes page 5 starts at byte 16384.
         // The 64 bytes cover the header of the page, without which it cannot be used.
         Overwrite(file, (page - 1) * size, std::string(64, '\x5a'));
     }},
    {"TheListOfFreePages",
     [](const std::filesystem::path& file) {
         {
             RawDatabase raw(file);
             // The row is far larger than a page. Deleting it leaves its pages in the file as free
             // ones, and gives the list that is damaged below something to lead to.
             raw.Run("INSERT INTO kv VALUES('spare', zeroblob(200000)); DELETE FROM kv WHERE key = 'spare'");
             // With an empty list the change below would damage nothing that a write has to
             // follow, and the case would prove nothing.
             ASSERT_NE(raw.Run("PRAGMA freelist_count"), "0");
         }
         // The first free page, which leads to the others, is said to lie far beyond the end of the file.
         Overwrite(file, 32, "\x0f\xff\xff\xff");
     }},
    {"AllOfIt", [](const std::filesystem::path& file) { Overwrite(file, 0, std::string(4096, '\x5a')); }},
};

/// What the store holds once a start of the game has settled what becomes of a new file that a mend left.
SqliteStore::Entries StartedOn(const std::filesystem::path& folder) {
    SqliteStore store(folder);
    // The choice weighs the store's rows, those of a new file left by a mend, and the kept copy.
    // Its verdict on the files goes to Settle, and the rows are read after that, since settling
    // may change which file is the store.
    store.Settle(StartChoice::Of({store.Stored(), store.Leftover(), store.KeptCopy()}).Files);
    return store.Stored();
}

/// Writes the rows in a store of their own.
SqliteStore::Entries StoreRows(const std::filesystem::path& folder, const SqliteStore::Entries& rows) {
    // The folder need not exist, as the store makes it. The store is closed on return, so the
    // caller may damage, move or reopen the file at once.
    SqliteStore store(folder);
    for (const auto& [key, value] : rows) store.Set(key, value);
    // An EXPECT, because ASSERT returns without a value and does not compile in a function that
    // gives rows back.
    EXPECT_TRUE(store.Flush());
    return rows;
}

// Serves both the tests that run once for each Damage and some plain TEST_F tests further down.
// Those have no parameter and must not call GetParam; they take their damage from the Damages
// table by index.
class DamagedStore : public SqliteStoreTest, public testing::WithParamInterface<Damage> {
protected:
    SqliteStore::Entries StoreManyRows() { return StoreRows(Folder.Path(), ManyRows()); }

    /// The new file is sound, and kept with all that was written.
    void ExpectMended(const SqliteStore::Entries& rows) {
        // ElementsAre with one matcher wants exactly one error, so a mend that is reported twice,
        // or a second mend, fails here. Call this once the test's own store has gone, because the
        // last check opens another on the same folder.
        EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("It is kept as " + File(".unreadable").string())));
        EXPECT_TRUE(std::filesystem::exists(File(".unreadable")));
        // The raw connection is a temporary that closes at the end of the statement, so it is out
        // of the way when the store opens the file.
        EXPECT_EQ(RawDatabase(File()).Run("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), rows);
    }
};

TEST_P(DamagedStore, IsMendedAtStartUpFromWhatCouldBeRead) {
    SqliteStore::Entries rows = StoreManyRows();
    GetParam().Apply(File());
    {
        SqliteStore store(Folder.Path());
        // The other two kinds of damage leave the table itself readable, so every row is expected
        // back from them.
        if (std::string_view(GetParam().Name) == "AllOfIt") rows.clear();
        EXPECT_EQ(store.Stored(), rows);
        // A value of this size needs several new pages, so the write puts the mended file to use
        // instead of merely fitting into a page that has room.
        store.Set("later", std::string(20'000, 'l'));
        rows["later"] = std::string(20'000, 'l');
        EXPECT_TRUE(store.Flush());
    }
    ExpectMended(rows);
}

TEST_P(DamagedStore, IsMendedByAWriteWithAllThatTheGameHolds) {
    SqliteStore::Entries rows = StoreManyRows();
    {
        SqliteStore store(Folder.Path());
        // The store has read the rows before the damage is done. This is why no row is taken off
        // the expected ones even for AllOfIt: the new file is made from memory and not from what
        // is left on disk.
        GetParam().Apply(File());
        // One key is in the table already and the other is new, so the write has to replace a row
        // as well as add one.
        for (const char* key : {"key 007", "later"}) {
            store.Set(key, std::string(20'000, 'l'));
            rows[key] = std::string(20'000, 'l');
        }
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.Stored(), rows);
    }
    ExpectMended(rows);
}

// The function names each case after its damage, as in
// Of/DamagedStore.IsMendedByAWriteWithAllThatTheGameHolds/AnIndexPage. Without it the cases would
// just be numbered.
INSTANTIATE_TEST_SUITE_P(Of, DamagedStore, testing::ValuesIn(Damages),
                         [](const auto& damage) { return std::string(damage.param.Name); });

// SQLite keeps the size of the database in pages at bytes 28 to 31 of the file, highest byte
// first. The bytes 00 00 01 2c give 256 + 44 = 300. Each byte is widened to 32 unsigned bits
// before it is shifted, so a high first byte cannot overflow a signed int.
std::uint32_t PageCount(const std::filesystem::path& file) {
    unsigned char bytes[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.seekg(28);
    in.read(reinterpret_cast<char*>(bytes), 4);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The reverse of PageCount: 300 is written as 00 00 01 2c. The file keeps its real length, so
// afterwards the header and the file disagree.
void SetPageCount(const std::filesystem::path& file, std::uint32_t count) {
    const char bytes[] = {static_cast<char>(count >> 24), static_cast<char>(count >> 16), static_cast<char>(count >> 8),
                          static_cast<char>(count)};
    // The length has to be given, since the bytes have no terminator and the first of them is zero
    // for a file of this size.
    Overwrite(file, 28, std::string(bytes, 4));
}

/// Damages the page of the table that leads to the others and holds no row of its own.
void BreakRoot(const std::filesystem::path& file) {
    std::int64_t page = 0;
    std::int64_t size = 0;
    {
        RawDatabase raw(file);
        page = std::stoll(raw.Run("SELECT rootpage FROM sqlite_master WHERE name = 'kv'"));
        // In a small table the root page holds the rows themselves, and wiping it would lose them.
        // The check makes sure that there is a level of pages below it. The dbstat table is there
        // only if SQLite was built with it.
        ASSERT_EQ(raw.Run(fmt::format("SELECT pagetype FROM dbstat WHERE pageno = {}", page)), "internal");
        size = std::stoll(raw.Run("PRAGMA page_size"));
    }
    // The whole page is wiped, so none of its pointers to the pages below can be followed.
    Overwrite(file, (page - 1) * size, std::string(size, '\x5a'));
}

/// Damage after which a scan of the table stops part of the way, but single rows can still be read.
const Damage RowDamages[] = {
    {"ABrokenChainOfPages", [](const std::filesystem::path& file) { BreakRow(file, "a long row"); }},
    {"ABadPageAboveTheRows", BreakRoot},
    {"TooLargeAPageCount", [](const std::filesystem::path& file) { SetPageCount(file, PageCount(file) + 40); }},
    {"TooSmallAPageCount", [](const std::filesystem::path& file) { SetPageCount(file, PageCount(file) / 2); }},
};

// A fixture of its own gives these damages a suite of their own. The tests of DamagedStore are not
// run with RowDamages, nor this one with Damages.
class DamagedRows : public DamagedStore {};

TEST_P(DamagedRows, AreReadOneByOneAndTheStoreIsMendedWithAllThatCouldBeRead) {
    SqliteStore::Entries rows = ManyRows();
    // Before the others in the file, as the row first written is.
    rows["a long row"] = std::string(30'000, 'L');
    StoreRows(Folder.Path(), rows);
    GetParam().Apply(File());
    // A value of 30,000 bytes runs over a chain of pages, and breaking the chain loses that one
    // row. The other cases spoil the way to the rows or the count of pages but not the rows, so
    // all of them are expected back.
    if (std::string_view(GetParam().Name) == "ABrokenChainOfPages") rows.erase("a long row");
    // This opening does the mending. ExpectMended then opens the store once more and must find the
    // same rows in the new file, with no second error logged.
    EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), rows);
    ExpectMended(rows);
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedRows, testing::ValuesIn(RowDamages),
                         [](const auto& damage) { return std::string(damage.param.Name); });

/// Runs work in a process of its own, which a crash may end; gives its exit status, or 128 and the signal.
int InAChild(const std::function<void()>& work) {
    // The child starts with a copy of the test's memory. Hooks that it sets and checks that fail
    // in it are not seen by the parent, which learns nothing but the exit status.
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            // _exit ends the child without running exit handlers or destructors. A normal exit
            // could go on into the test program's own clean-up, while the parent is still using
            // the same files.
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by SIGKILL, which is signal 9, gives 128 + 9 = 137. One that finishes its
    // work gives 0, and one that throws gives 1, so neither can be mistaken for the expected kill.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Where the store calls the tests before each step of a mend, or of keeping the copy.
auto& SeamOf(MendStep) { return BeforeMendStep; }
// The type of the step picks the hook, which lets DieBefore serve the steps of a mend and those of
// a copy alike.
auto& SeamOf(CopyStep) { return BeforeCopyStep; }

/// Has the process killed before that step.
template <class Step>
void DieBefore(Step step) {
    // Static, so that the hook below can read it without capturing anything. There is one for each
    // type of step, and a later call replaces the step set before. Nothing takes the hook away
    // again, so call this in a child process.
    static Step fatalStep;
    fatalStep = step;
    SeamOf(step) = [](Step now) {
        // SIGKILL cannot be caught and runs no destructors, so the files stay just as they were
        // when the step was about to begin.
        if (now == fatalStep) raise(SIGKILL);
    };
}

TEST_F(DamagedStore, AMendCutShortAtAnyStepLeavesAStoreThatBringsTheFarmBack) {
    using Step = MendStep;
    std::vector<std::pair<std::string, std::function<void()>>> cuts;
    // Add a new MendStep here as well, or a crash before it goes untested.
    for (const Step step : {Step::WriteNewFile, Step::MakeItDurable, Step::KeepDamagedFile, Step::PutNewFileInPlace,
                            Step::MakePlaceDurable}) {
        cuts.emplace_back(fmt::format("before step {}", static_cast<int>(step)), [step] { DieBefore(step); });
    }
    // These cuts fall while the new file is being written, between the steps above, and so can
    // leave it half made.
    for (const int write : {1, 2, 8, 30}) {
        cuts.emplace_back(fmt::format("at write {} to the new file", write), [write] { DieAtWrite(write); });
    }
    for (const auto& [name, arm] : cuts) {
        // A folder for each cut, so that files left by one crash cannot help or hinder the next.
        const std::filesystem::path folder = Folder.Path() / name;
        const SqliteStore::Entries rows = StoreRows(folder, ManyRows());
        // Damages[0] is the index page. The table can still be read in full, so the rows expected
        // after the crash are all of them.
        Damages[0].Apply(folder / SqliteStore::FileName);
        EXPECT_EQ(InAChild([&arm = arm, &folder] {
                      // Armed before the store is opened, because the mend runs in the store's
                      // constructor.
                      arm();
                      const SqliteStore store(folder);
                  }),
                  128 + SIGKILL)
            << name;
        // Whether the damaged file is still in place, has been moved aside or has been replaced
        // depends on the cut. This start has to reach the same rows from each of those states.
        EXPECT_EQ(StartedOn(folder), rows) << name;
        EXPECT_EQ(RawDatabase(folder / SqliteStore::FileName).Run("PRAGMA integrity_check"), "ok") << name;
        EXPECT_FALSE(std::filesystem::exists(folder / "store.db.new")) << name;
    }
}

TEST_F(DamagedStore, AWriteThatRemakesTheFileAndIsCutShortBeforeItTakesItsPlaceLosesNothing) {
    using Step = MendStep;
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> mishaps[] = {
        {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"damaged", Damages[0].Apply},
    };
    for (const auto& [mishap, befall] : mishaps) {
        // At either step the new file is already whole. It is the one file that holds the row
        // "later", so a start that threw it away would fail the comparison below.
        for (const Step step : {Step::KeepDamagedFile, Step::PutNewFileInPlace}) {
            // A file that has gone leaves nothing to keep.
            if (std::string_view(mishap) == "deleted" && step == Step::KeepDamagedFile) continue;
            const std::string name = fmt::format("{} in play, cut before step {}", mishap, static_cast<int>(step));
            const std::filesystem::path folder = Folder.Path() / name;
            SqliteStore::Entries rows = StoreRows(folder, ManyRows());
            rows["later"] = "kept";
            EXPECT_EQ(InAChild([&befall = befall, &folder, step] {
                          // The order matters: the store first reads the sound file, then the file
                          // is lost or damaged, and then the kill is armed. It is therefore the
                          // flush that remakes the file from memory and is cut short, not a mend
                          // at opening.
                          SqliteStore store(folder);
                          befall(folder / SqliteStore::FileName);
                          DieBefore(step);
                          store.Set("later", "kept");
                          (void)store.Flush();
                      }),
                      128 + SIGKILL)
                << name;
            EXPECT_EQ(StartedOn(folder), rows) << name;
            EXPECT_FALSE(std::filesystem::exists(folder / "store.db.new")) << name;
        }
    }
}

TEST_F(DamagedStore, WithNoRoomForItsMendStaysAsItIsUntilThereIs) {
    SqliteStore::Entries rows = StoreManyRows();
    Damages[0].Apply(File());
    const auto bytes = [&] { return std::filesystem::file_size(File()); };
    const auto damagedSize = bytes();
    // Optional, so that the store can be made under the size limit and still be there when the
    // limit has gone.
    std::optional<SqliteStore> store;
    {
        // The rows take more than 270,000 bytes, so a new file cannot be finished within 64,000.
        const FileSizeLimit full(64'000);
        store.emplace(Folder.Path());
    }
    EXPECT_EQ(store->Stored(), rows);
    EXPECT_EQ(store->WhyNotKept(), Services::Unkept::DiskFull);
    // Taking the error out of the log leaves it empty, as ExpectMended at the end wants the error
    // of the real mend and no other.
    EXPECT_THAT(std::exchange(Logged.Errors, {}), ElementsAre(HasSubstr("stays as it is")));
    // The damaged file still holds rows that can be read, so a mend that fails must not cut it
    // down, move it or leave half of a new one.
    EXPECT_EQ(bytes(), damagedSize);
    EXPECT_FALSE(std::filesystem::exists(File(".new")));
    EXPECT_FALSE(std::filesystem::exists(File(".unreadable")));

    store->Set("later", "kept");
    rows["later"] = "kept";
    // With room on the disk again, this flush does the mend that was put off and writes the new
    // row along with it.
    EXPECT_TRUE(store->Flush());
    // Gives up the claim, as ExpectMended opens a store of its own.
    store.reset();
    ExpectMended(rows);
}

/// A new file that a mend wrote whole, and the store that it was to take the place of.
struct CutShortMend {
    const char* Name;
    /// Nothing where the store has gone.
    std::optional<SqliteStore::Entries> Store;
    // The answer that the test hands to Settle. It is set by the case and not worked out by
    // StartChoice, so both answers can be tried on the same files.
    bool IsNewFileTaken;
    /// Done to the store after it is written.
    std::function<void(const std::filesystem::path& file)> Befall;
    /// The words of the warning, or of the error when the store is damaged.
    std::string Said;

    friend void PrintTo(const CutShortMend& mend, std::ostream* out) { *out << mend.Name; }
};

const CutShortMend CutShortMends[] = {
    {"TakenBesideASoundStore", {{{"farm", "earlier"}}}, true, {}, "store.db is kept as"},
    {"SetAsideBesideASoundStore", {{{"farm", "later"}}}, false, {}, "store.db.new is set aside as"},
    {"TakenBesideADamagedStore", {{{"farm", "later"}}}, true, Damages[2].Apply, "is damaged (file is not a database)"},
    {"SetAsideBesideADamagedStore", {{{"farm", "later"}}}, false, Damages[2].Apply, "is damaged"},
    {"TakenWhereTheStoreHasGone", std::nullopt, true, {}, "is made again from"},
};

class CutShortMendOf : public SqliteStoreTest, public testing::WithParamInterface<CutShortMend> {};

TEST_P(CutShortMendOf, WaitsForTheStartToSettleWhichFileStays) {
    const CutShortMend& mend = GetParam();
    // The second row tells the new file from the store, which in every case has "farm" alone or is
    // not there.
    const SqliteStore::Entries fresh{{"farm", "mended"}, {"more", "rows"}};
    if (mend.Store) StoreRows(Folder.Path(), *mend.Store);
    if (mend.Befall) mend.Befall(File());
    // A real store is written in a folder beside and its file is then moved to store.db.new, where
    // a mend would have left it.
    StoreRows(Folder.Path() / "mended", fresh);
    std::filesystem::rename(Folder.Path() / "mended" / SqliteStore::FileName, File(".new"));
    {
        SqliteStore store(Folder.Path());
        EXPECT_EQ(store.Leftover(), fresh);
        // Until then both files are as they were.
        EXPECT_TRUE(std::filesystem::exists(File(".new")));
        // Opening alone moves nothing, even when the store is damaged. Files change places once
        // Settle is called.
        EXPECT_FALSE(std::filesystem::exists(File(".unreadable")));
        store.Settle({.TakeLeftover = mend.IsNewFileTaken, .LeftoverWhy = "it is older"});
        EXPECT_THAT(store.Leftover(), testing::IsEmpty());
        // A damaged store is reported as an error. With a sound store or none at all, the choice
        // gives a warning.
        EXPECT_THAT(mend.Befall ? Logged.Errors : Logged.Warnings, ElementsAre(HasSubstr(mend.Said)));
    }
    // Taking the new file gives its rows. Setting it aside gives none if the store was damaged,
    // and the store's own if it was sound. A case that has no store and does not take the new file
    // would throw at value().
    const SqliteStore::Entries kept = mend.IsNewFileTaken ? fresh
                                      : mend.Befall       ? SqliteStore::Entries{}
                                                          : mend.Store.value();
    EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), kept);
    EXPECT_FALSE(std::filesystem::exists(File(".new")));
    // The refused file is renamed and not deleted, so its rows can still be got at by hand.
    EXPECT_EQ(std::filesystem::exists(File(".new.unreadable")), !mend.IsNewFileTaken);
    // The old store is kept aside if there was one and it was damaged or had to make way. A sound
    // store whose rival was refused stays where it is, so nothing is kept under that name.
    EXPECT_EQ(std::filesystem::exists(File(".unreadable")), mend.Store && (mend.Befall || mend.IsNewFileTaken));
}

INSTANTIATE_TEST_SUITE_P(Of, CutShortMendOf, testing::ValuesIn(CutShortMends),
                         [](const auto& mend) { return std::string(mend.param.Name); });

TEST_F(SqliteStoreTest, AWriteThatNothingSettledSetsTheNewFileOfAMendAsideAndKeepsTheStore) {
    StoreRows(Folder.Path(), {{"farm", "later"}});
    StoreRows(Folder.Path() / "mended", {{"farm", "earlier"}});
    std::filesystem::rename(Folder.Path() / "mended" / SqliteStore::FileName, File(".new"));
    {
        SqliteStore store(Folder.Path());
        // Settle is not called here. The flush may not guess that the new file is the better one,
        // so it sets that file aside and writes to the store that it opened.
        store.Set("more", "rows");
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("nothing has weighed its save")));
    EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), (SqliteStore::Entries{{"farm", "later"}, {"more", "rows"}}));
    EXPECT_TRUE(std::filesystem::exists(File(".new.unreadable")));
}

/// What keeps a store file from being opened, but damage or another program. Undone when the guard goes.
struct Obstacle {
    const char* Name;
    // Part of the message that the player is shown, looked for in the text of the HostError.
    const char* Reason;
    // Puts the obstacle in place and gives a guard whose deleter undoes it. The test keeps the
    // guard in a block, so the files are as before when the rows are read for the last time.
    std::function<std::shared_ptr<void>(const std::filesystem::path& file)> Place;

    friend void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.Name; }
};

const Obstacle Obstacles[] = {
    {"AFileThisUserMayNotRead", "store.db cannot be opened: this user may not read it",
     [](const std::filesystem::path& file) {
         std::filesystem::permissions(file, std::filesystem::perms::none);
         return std::shared_ptr<void>(new FileRightsHold, [file](void* rights) {
             // The guard holds the object as void, which cannot be deleted as it is, so the
             // deleter turns the pointer back to the type it was made with.
             delete static_cast<FileRightsHold*>(rights);
             std::filesystem::permissions(file,
                                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
         });
     }},
    {"AFolderInPlaceOfTheFile", "store.db cannot be opened: it is a folder",
     [](const std::filesystem::path& file) {
         const std::filesystem::path away = file.string() + ".away";
         std::filesystem::rename(file, away);
         std::filesystem::create_directory(file);
         // A shared_ptr made from nullptr with a deleter still calls that deleter when it goes; a
         // unique_ptr would not. The guard needs no object, just the undoing.
         return std::shared_ptr<void>(nullptr, [file, away](void*) {
             // The folder goes first, because a file cannot be renamed over a folder.
             std::filesystem::remove(file);
             std::filesystem::rename(away, file);
         });
     }},
    {"AFolderInPlaceOfTheJournal", "store.db-journal cannot be opened: it is a folder",
     [](const std::filesystem::path& file) {
         const std::filesystem::path journal = file.string() + "-journal";
         std::filesystem::create_directory(journal);
         return std::shared_ptr<void>(nullptr, [journal](void*) { std::filesystem::remove(journal); });
     }},
    {"AFolderInPlaceOfTheLogThatCannotBeSetAside", "store.db-wal cannot be opened: it would be played back",
     [](const std::filesystem::path& file) {
         const std::filesystem::path log = file.string() + "-wal";
         std::filesystem::create_directory(log);
         // Moving the log aside means changing the folder that it is in, so a folder that may not
         // be written keeps it where it is.
         auto readOnly = std::make_shared<ReadOnlyFolder>(file.parent_path());
         return std::shared_ptr<void>(nullptr, [log, readOnly](void*) mutable {
             // Once Place has returned, this captured pointer is the last owner. It has to go
             // first, as the folder must be writable again before the log can be removed from it.
             readOnly.reset();
             std::filesystem::remove(log);
         });
     }},
    {"ACrashJournalOnAReadOnlyDisk", "store.db cannot be opened: a crash left changes in it to be rolled back",
     [](const std::filesystem::path& file) {
         // A copy of the file and its journal in the middle of a write is what a crash leaves.
         const std::filesystem::path copy = file.parent_path() / "crashed";
         {
             RawDatabase writer(file);
             // With room for one page in its cache, SQLite has to write changed pages to the file
             // before the commit, and keeps the old ones in the journal. The rows hold small
             // letters, so upper changes each of them, and changes that were not rolled back would
             // show.
             writer.Run("PRAGMA cache_size = 1; BEGIN; UPDATE kv SET value = upper(value)");
             std::filesystem::create_directory(copy);
             // Copied while the change is still open. When the writer closes it rolls the change
             // back and deletes its journal, and the half-written state would be gone.
             for (const char* ending : {"", "-journal"}) {
                 std::filesystem::copy_file(file.string() + ending,
                                            copy / (SqliteStore::FileName + std::string(ending)));
             }
         }
         for (const char* ending : {"", "-journal"}) {
             std::filesystem::rename(copy / (SqliteStore::FileName + std::string(ending)), file.string() + ending);
         }
         std::filesystem::remove(copy);
         // The folder may not be written, so the journal cannot be used up. Once the guard goes,
         // the next opening can roll the change back, and the test finds the old rows.
         return std::make_shared<ReadOnlyFolder>(file.parent_path());
     }},
    {"ALinkToAFolderThatIsNotThere", "store.db cannot be opened: it leads to ",
     [](const std::filesystem::path& file) {
         // As a disk that holds the farm and is not mounted leaves the link to it.
         const std::filesystem::path disk = file.parent_path() / "disk";
         const std::filesystem::path away = file.parent_path() / "unmounted";
         std::filesystem::create_directory(disk);
         std::filesystem::rename(file, disk / SqliteStore::FileName);
         std::filesystem::create_symlink(disk / SqliteStore::FileName, file);
         // Renaming the folder leaves the link leading nowhere, while the rows are unharmed under
         // the other name. A store that made a new file here would hide them.
         std::filesystem::rename(disk, away);
         // Bringing the folder back is enough to undo this. The store stays a link, and the last
         // check reads the farm through it.
         return std::shared_ptr<void>(nullptr, [disk, away](void*) { std::filesystem::rename(away, disk); });
     }},
    {"AFolderThisUserMayNotOpen", " cannot be opened: cannot open the folder",
     [](const std::filesystem::path& file) {
         const std::filesystem::path folder = file.parent_path();
         std::filesystem::permissions(folder, std::filesystem::perms::none);
         return std::shared_ptr<void>(new FileRightsHold, [folder](void* rights) {
             delete static_cast<FileRightsHold*>(rights);
             std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
         });
     }},
};

class UnopenableStore : public SqliteStoreTest, public testing::WithParamInterface<Obstacle> {};

TEST_P(UnopenableStore, StopsTheGameWithTheFileAndTheReasonAndKeepsTheFarm) {
    const SqliteStore::Entries rows = StoreRows(Folder.Path(), ManyRows());
    {
        const auto obstacle = GetParam().Place(File());
        // A game that started would play a new farm, and save it.
        const auto play = [&] {
            // The constructor is expected to throw. If it did not, the two calls after it would
            // put a new value over a row of the farm, and the comparison at the end would show the
            // harm.
            SqliteStore store(Folder.Path());
            store.Set("key 000", "a new farm");
            (void)store.Flush();
        };
        EXPECT_THAT(play, testing::ThrowsMessage<HostError>(testing::AllOf(
                              HasSubstr(Folder.Path().string()), HasSubstr(GetParam().Reason),
                              HasSubstr("Furrow stops rather than play a new farm over the one in it"))));
    }
    EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), rows);
    // The refusal is told by the exception alone and is not logged as an error as well.
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Of, UnopenableStore, testing::ValuesIn(Obstacles),
                         [](const auto& obstacle) { return std::string(obstacle.param.Name); });

/// What keeps a store that can be read from being written. Undone when the guard goes.
struct Hindrance {
    const char* Name;
    /// What the store says from the start, if it can tell then, and after a flush.
    std::optional<std::string> AtStart;
    // The reason expected after a flush that failed. It can differ from the one at the start, as
    // when a disk turns out to be full only once something is written.
    std::string AfterAFlush;
    std::function<std::shared_ptr<void>(const std::filesystem::path& file)> Place;

    friend void PrintTo(const Hindrance& hindrance, std::ostream* out) { *out << hindrance.Name; }
};

/// Gives the path's rights for the guard's life, and makes them hold.
std::shared_ptr<void> WithRights(const std::filesystem::path& path, std::filesystem::perms rights) {
    // The old rights are read before they are changed, so that the guard gives back what was there
    // and not a fixed set.
    const auto before = std::filesystem::status(path).permissions();
    std::filesystem::permissions(path, rights);
    return std::shared_ptr<void>(new FileRightsHold, [path, before](void* hold) {
        delete static_cast<FileRightsHold*>(hold);
        std::filesystem::permissions(path, before);
    });
}

const Hindrance Hindrances[] = {
    {"AFileThisUserMayNotWrite", Services::Unkept::FileNotAllowed, Services::Unkept::FileNotAllowed,
     [](const std::filesystem::path& file) { return WithRights(file, std::filesystem::perms::owner_read); }},
    {"AFolderThisUserMayNotWrite", Services::Unkept::FolderNotAllowed, Services::Unkept::FolderNotAllowed,
     [](const std::filesystem::path& file) {
         using std::filesystem::perms;
         // The file can still be reached and read, but nothing can be made in the folder, and so
         // no journal for a write.
         return WithRights(file.parent_path(), perms::owner_read | perms::owner_exec);
     }},
    {"AJournalOfAnotherUser", Services::Unkept::JournalNotAllowed, Services::Unkept::JournalNotAllowed,
     [](const std::filesystem::path& file) {
         const std::filesystem::path journal = file.string() + "-journal";
         std::ofstream{journal};
         // Giving a file to another user takes special rights on most systems, so this check fails
         // if the tests run without them.
         EXPECT_EQ(chown(journal.c_str(), 65534, 65534), 0);
         return std::shared_ptr<void>(new FileRightsHold, [journal](void* hold) {
             delete static_cast<FileRightsHold*>(hold);
             std::filesystem::remove(journal);
         });
     }},
    {"AJournalThatLeadsNowhere", Services::Unkept::LinkToNowhere, Services::Unkept::LinkToNowhere,
     [](const std::filesystem::path& file) {
         const std::filesystem::path journal = file.string() + "-journal";
         std::filesystem::create_symlink(file.parent_path() / "unmounted/store.db-journal", journal);
         return std::shared_ptr<void>(nullptr, [journal](void*) { std::filesystem::remove(journal); });
     }},
    {"ADiskThatFillsInPlay", std::nullopt, Services::Unkept::DiskFull,
     [](const std::filesystem::path&) { return std::make_shared<FileSizeLimit>(64'000); }},
};

class UnwritableStore : public SqliteStoreTest, public testing::WithParamInterface<Hindrance> {};

TEST_P(UnwritableStore, SaysWhyFromAsEarlyAsItCanTellUntilAFlushLands) {
    Store("farm", "old");
    std::optional<SqliteStore> store;
    {
        const auto hindrance = GetParam().Place(File());
        store.emplace(Folder.Path());
        EXPECT_EQ(store->WhyNotKept(), GetParam().AtStart);
        // A value of 1,000,000 bytes is larger than the limit of the full-disk case, so the flush
        // cannot fit there. The other cases would fail with a value of any size.
        store->Set("farm", std::string(1'000'000, 'n'));
        const Services::FlushResult result = store->Flush();
        EXPECT_FALSE(result);
        EXPECT_EQ(store->WhyNotKept(), GetParam().AfterAFlush) << result.Error.value_or("");
    }
    // Nothing is set again: the store still holds the row that it could not write, and this flush
    // lands it now that the hindrance has gone.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->WhyNotKept(), std::nullopt);
    store.reset();
    EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), std::string(1'000'000, 'n'));
}

INSTANTIATE_TEST_SUITE_P(Of, UnwritableStore, testing::ValuesIn(Hindrances),
                         [](const auto& hindrance) { return std::string(hindrance.param.Name); });

/// As an editor or a program that keeps copies saves a file: a new one is renamed over the old.
void ReplaceByRename(const std::filesystem::path& file) {
    const std::filesystem::path saving = file.string() + ".saving";
    std::filesystem::copy_file(file, saving);
    std::filesystem::rename(saving, file);
}

// Each test starts with First open on a file that has since been replaced at its path, so its
// claim is on a file that others can no longer reach.
class SwappedStore : public SqliteStoreTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory(Other);
        std::filesystem::create_symlink(File(), Other / SqliteStore::FileName);
        First.Set("farm", "first");
        ASSERT_TRUE(First.Flush());
        ReplaceByRename(File());
    }

    // Read through a raw connection, since a further SqliteStore on this file could be refused
    // while the tests hold theirs.
    std::string Farm() const { return RawDatabase(File()).Run("SELECT value FROM kv WHERE key = 'farm'"); }

    /// A folder with a link to the store, from which a second copy may reach it.
    const std::filesystem::path Other = Folder.Path() / "other";
    // Declared after Other and made after the base's Folder, whose path it needs. It opens before
    // SetUp runs, so the swap there happens under a store that is already open.
    SqliteStore First{Folder.Path()};
};

TEST_F(SwappedStore, IsClaimedWhereThePathNowLeads) {
    First.Set("farm", "first again");
    EXPECT_TRUE(First.Flush());
    // The flush above took the claim on the file now in place, so a store that reaches it through
    // the link is refused.
    EXPECT_THROW(SqliteStore{Other}, HostError);
    EXPECT_EQ(Farm(), "first again");
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("put in place")));
}

TEST_F(SwappedStore, IsNeverWrittenByTwoCopies) {
    // This opens without being refused because First still claims the file that was swapped out.
    // From here on the second store owns the one in place.
    SqliteStore second(Other);
    second.Set("farm", "second");
    ASSERT_TRUE(second.Flush());
    // Two tries, while a single error is expected in the log below: the refusal lasts, but it is
    // not reported again for each flush.
    for (const char* value : {"first again", "and again"}) {
        First.Set("farm", value);
        EXPECT_FALSE(First.Flush());
    }
    EXPECT_EQ(First.WhyNotKept(), Services::Unkept::TakenOver);
    // The copy is guarded by the same claim as the store, so the copy that lost its claim may not
    // write this file either.
    EXPECT_FALSE(First.KeepCopy({{"farm", "first"}}));
    EXPECT_FALSE(std::filesystem::exists(File(".copy")));
    EXPECT_EQ(Farm(), "second");
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("Another copy of Furrow is using " + File().string())));
    second.Set("farm", "second again");
    EXPECT_TRUE(second.Flush());
    EXPECT_EQ(Farm(), "second again");
}

TEST_F(SqliteStoreTest, AStoreHeldByAnotherProgramIsWaitedForAndNeverPlayedOver) {
    Store("farm", "old");
    RawDatabase other(File());
    // The open transaction shuts out readers as well as writers, so the store cannot even load its
    // rows until it ends.
    other.Run("BEGIN EXCLUSIVE; INSERT INTO kv VALUES('other', 'program')");
    EXPECT_THAT([&] { SqliteStore(Folder.Path(), std::chrono::milliseconds(300)); },
                testing::ThrowsMessage<HostError>(HasSubstr("held by another program")));

    std::thread letGo([&] {
        // Longer than the 300 ms that was too short above. The check below asks for 1000 ms and
        // not 1500, as the thread may have begun to sleep a little before the clock is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        other.Run("COMMIT");
    });
    const auto start = std::chrono::steady_clock::now();
    {
        SqliteStore store(Folder.Path());
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
        EXPECT_EQ(store.Get("farm"), "old");
        store.Set("farm", "new");
        EXPECT_TRUE(store.Flush());
    }
    letGo.join();
    {
        SqliteStore store(Folder.Path());
        // Here the lock is taken after the store has opened, so it is the flush that fails and not
        // the start. The holder is declared last and so lets go first.
        RawDatabase holder(File());
        holder.Run("BEGIN EXCLUSIVE");
        store.Set("farm", "held");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.WhyNotKept(), Services::Unkept::HeldByAnotherProgram);
    }
    // The value "held" was set but not flushed with success, and it went with its store. The last
    // one that landed still stands.
    EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), "new");
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AStoreReachedFromTwoFoldersIsClaimedOnce) {
    Store("farm", "old");
    const std::filesystem::path other = Folder.Path() / "other";
    std::filesystem::create_directory(other);
    std::filesystem::create_symlink(File(), other / SqliteStore::FileName);
    {
        // The claim is on the file and not on the way to it, so it must hold whichever of the two
        // folders comes first. The second block tries the other order.
        const SqliteStore first(Folder.Path());
        EXPECT_THROW(SqliteStore{other}, HostError);
    }
    {
        const SqliteStore second(other);
        EXPECT_EQ(second.Get("farm"), "old");
        EXPECT_THROW(SqliteStore{Folder.Path()}, HostError);
    }
}

TEST_F(SqliteStoreTest, ALinkMadeBeforeTheFirstStartLeadsToWhereTheFarmIsKept) {
    const std::filesystem::path elsewhere = Folder.Path() / "elsewhere";
    const std::filesystem::path data = Folder.Path() / "data";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory(data);
    // A relative link is followed from the folder that it is in, which here gives
    // data/../elsewhere/store.db. That file does not exist yet, so the store has to make it at the
    // end of the link and not put a file in place of the link.
    std::filesystem::create_symlink("../elsewhere/store.db", data / SqliteStore::FileName);
    StoreRows(data, {{"farm", "new"}});
    EXPECT_EQ(SqliteStore(elsewhere).Get("farm"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(data / SqliteStore::FileName));
}

TEST_F(SqliteStoreTest, AFolderDeletedInPlayIsMadeAgainWithAllOfTheFarm) {
    const std::filesystem::path folder = Folder.Path() / "data";
    {
        SqliteStore store(folder);
        store.Set("farm", "old");
        store.Set("other", "kept");
        ASSERT_TRUE(store.Flush());
        // The store keeps all rows in memory. The flush after this can therefore bring back
        // "other", which was not set again, and not just the changed "farm".
        std::filesystem::remove_all(folder);
        store.Set("farm", "new");
        EXPECT_TRUE(store.Flush());
        // The claim has to move to the file that was made again; one left on the deleted file
        // would let this second store in.
        EXPECT_THROW(SqliteStore{folder}, HostError);
    }
    EXPECT_EQ(SqliteStore(folder).Stored(), (SqliteStore::Entries{{"farm", "new"}, {"other", "kept"}}));
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("made again")));
}

TEST_F(SqliteStoreTest, KeepsExactlyWhatWasFlushed) {
    // The key would break out of a statement put together from text, and the value has a zero byte
    // and one that is not valid UTF-8. The length of 4 is needed, as the string would otherwise
    // end after the "a".
    const SqliteStore::Entries kept{{"'); DROP TABLE kv; --", std::string("a\0b\xff", 4)}, {"empty", ""}};
    {
        SqliteStore store(Folder.Path() / "new/folder");
        for (const auto& [key, value] : kept) store.Set(key, value);
        ASSERT_TRUE(store.Flush());
        // A set is seen by Get at once but reaches the disk with a flush, so this row is missing
        // when the store is opened again.
        store.Set("late", "never flushed");
        EXPECT_EQ(store.Get("late"), "never flushed");
    }
    EXPECT_EQ(SqliteStore(Folder.Path() / "new/folder").Stored(), kept);
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AFullDiskWritesNothingAndTheNextFlushCatchesUp) {
    Store("a", "old");
    const auto failToFlush = [](SqliteStore& store) {
        const FileSizeLimit full(64'000);
        store.Set("a", "new");
        // The change to "a" would fit on the disk by itself and this one does not. They are
        // flushed together, so neither may be written.
        store.Set("b", std::string(1'000'000, 'x'));
        EXPECT_FALSE(store.Flush());
    };
    {
        SqliteStore store(Folder.Path());
        // This store goes without trying again, which shows that the file still holds the old row.
        // The next one fails in the same way but is kept, and its second flush writes both rows
        // from memory.
        failToFlush(store);
    }
    {
        SqliteStore store(Folder.Path());
        EXPECT_EQ(store.Stored(), (SqliteStore::Entries{{"a", "old"}}));
        failToFlush(store);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(SqliteStore(Folder.Path()).Get("a"), "new");
}

TEST_F(SqliteStoreTest, AWriteThatFailsIsNeverBlamedOnTheOneThatFailedBeforeIt) {
    SqliteStore store(Folder.Path());
    store.Set("farm", std::string(100'000, 'f'));
    {
        // With a limit of 0 no file can grow at all, so this failure is put down to a full disk.
        const FileSizeLimit full(0);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(store.WhyNotKept(), Services::Unkept::DiskFull);
    // Then the file goes, in a folder that may not be written: the next write cannot even open a new file.
    std::filesystem::remove(File());
    const ReadOnlyFolder readOnly(Folder.Path());
    EXPECT_FALSE(store.Flush());
    // The reason has to come from this last failure, which is about the folder. Keeping DiskFull
    // from before would send the player after the wrong trouble.
    EXPECT_THAT(store.WhyNotKept(), testing::Optional(HasSubstr("folder")));
}

TEST_F(SqliteStoreTest, FilesThatAreNoDatabaseAreKeptAside) {
    for (const std::string ending : {".unreadable", ".unreadable2"}) {
        // Opening the stream empties the file first, so in the second round the text replaces the
        // store that the first round left. By then ".unreadable" is taken, and the file has to go
        // to ".unreadable2" without touching the earlier one.
        std::ofstream(File()) << "a shopping list" << ending;
        Store("farm", ending);

        std::string kept;
        std::getline(std::ifstream(File(ending)), kept);
        EXPECT_EQ(kept, "a shopping list" + ending);
        EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), ending);
    }
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("store.db.unreadable"), HasSubstr("store.db.unreadable2")));
}

TEST_F(SqliteStoreTest, AWriteAheadLogBesideTheFileIsSetAsideUnread) {
    const SqliteStore::Entries rows = StoreRows(Folder.Path(), ManyRows());
    {
        // The log of another database, as it is while that is open.
        const std::filesystem::path other = Folder.Path() / "other";
        std::filesystem::create_directory(other);
        RawDatabase writer(other / SqliteStore::FileName);
        // With automatic checkpoints off, the rows stay in the log and are not moved into the
        // database file.
        writer.Run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE t(x);"
                   "INSERT INTO t VALUES(randomblob(50000))");
        // Copied while the writer is open, because the last connection to close would empty the
        // log into its database and delete it.
        std::filesystem::copy_file(other / "store.db-wal", File("-wal"));
    }
    EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), rows);
    EXPECT_TRUE(std::filesystem::exists(File("-wal.unreadable")));
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr(File("-wal").string())));
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeGivesErrorsAndAWorkingMemory) {
    std::ofstream(File()) << "in the way";
    // The parent of this folder is a plain file, so the folder cannot be made. The store still
    // opens, as there is no farm here that it could play over.
    SqliteStore store(File() / "below");
    EXPECT_EQ(store.WhyNotKept(), Services::Unkept::FolderCannotBeMade);
    store.Set("farm", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.Get("farm"), "new");
    // The trouble is logged once, though both the opening and the flush meet it.
    EXPECT_EQ(Logged.Errors.size(), 1u);
}

TEST_F(SqliteStoreTest, ANewFileThatCannotBeWrittenForAReasonWithoutPlainWordsSaysSoFromTheStart) {
    // A journal that leads to itself cannot be opened, and the file system's error means nothing to a player.
    std::filesystem::create_symlink(File("-journal").filename(), File("-journal"));
    // The reason is there before any flush: the store tries at opening whether a new file could be
    // written.
    const SqliteStore store(Folder.Path());
    EXPECT_EQ(store.WhyNotKept(), Services::Unkept::CannotBeWritten);
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("The game cannot be saved")));
}

/// As the game keeps the last save: its rows, which may hold any bytes.
const SqliteStore::Entries KeptRows{
    {"save", std::string(R"({"a":"\u00e9\""})") + std::string("\0\x01\n\xc3\xa9\xff", 6)},
    {"save_digest", "0123"},
    {std::string("\xfe\x80"), ""}};

TEST_F(SqliteStoreTest, TheKeptCopyIsReadAtTheNextStartAsItWasKeptWhateverBefallsTheStore) {
    {
        SqliteStore store(Folder.Path());
        EXPECT_THAT(store.KeptCopy(), testing::IsEmpty());
        EXPECT_TRUE(store.KeepCopy({{"save", "older"}}));
        // A second keep replaces the first as a whole, so no row of the older copy may be left
        // among the new ones.
        EXPECT_TRUE(store.KeepCopy(KeptRows));
        EXPECT_EQ(store.KeptCopy(), KeptRows);
    }
    EXPECT_EQ(SqliteStore(Folder.Path()).KeptCopy(), KeptRows);
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());

    // The store's file can no longer be read, but the copy is a file of its own and comes back
    // with each byte as it was kept.
    Damages[2].Apply(File());
    EXPECT_EQ(SqliteStore(Folder.Path()).KeptCopy(), KeptRows);
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("is damaged")));
}

TEST_F(SqliteStoreTest, ACopyCutShortAtAnyStepLeavesTheOldOrTheNewOneWhole) {
    const SqliteStore::Entries old{{"save", "old"}};
    // The new copy counts from the moment it is put in place. A cut before that leaves the old
    // one, and a cut before the last step already finds the new one. The rows are held by
    // reference, so both sets must outlive this table.
    const std::pair<CopyStep, const SqliteStore::Entries&> cuts[] = {
        {CopyStep::WriteNewFile, old},
        {CopyStep::MakeItDurable, old},
        {CopyStep::PutNewFileInPlace, old},
        {CopyStep::MakePlaceDurable, KeptRows},
    };
    for (const auto& [step, left] : cuts) {
        const std::filesystem::path folder = Folder.Path() / fmt::format("before step {}", static_cast<int>(step));
        // The store is a temporary and gives up its claim at the end of the statement, before the
        // child opens the same folder.
        ASSERT_TRUE(SqliteStore(folder).KeepCopy(old));
        EXPECT_EQ(InAChild([&folder, step = step] {
                      DieBefore(step);
                      SqliteStore store(folder);
                      (void)store.KeepCopy(KeptRows);
                  }),
                  128 + SIGKILL);
        EXPECT_EQ(SqliteStore(folder).KeptCopy(), left) << static_cast<int>(step);
        // A half-written new file is of no use once the process has died, so the next start clears
        // it away without a warning.
        EXPECT_FALSE(std::filesystem::exists(folder / "store.db.copy.new")) << static_cast<int>(step);
    }
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, ACopyThatCannotBeReadIsTakenAsNoneWithAWarningAndKeptAnewByTheNextKeep) {
    const auto text = [](std::string bytes) {
        // The bytes are captured by value, as the function is kept in the table long after the
        // call that made it has returned.
        return [bytes](const std::filesystem::path& copy) { std::ofstream(copy, std::ios::binary) << bytes; };
    };
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[] = {
        {"cut short", text(R"({"save": "old", "save_digest": "01)")},
        {"empty", text("")},
        {"not an object", text("[\"save\"]")},
        {"a value that is no text", text(R"({"save": 1})")},
        {"a character that stands for no byte", text(R"({"save": "\u0100"})")},
        {"a folder",
         [](const std::filesystem::path& copy) {
             // The round before has left a good copy here, which has to go before a folder can
             // take its name. The folder is given one inside it, so that it is not empty and
             // cannot be replaced by a plain rename.
             std::filesystem::remove(copy);
             std::filesystem::create_directories(copy / "inside");
         }},
    };
    for (const auto& [name, place] : damages) {
        place(File(".copy"));
        {
            SqliteStore store(Folder.Path());
            EXPECT_THAT(store.KeptCopy(), testing::IsEmpty()) << name;
            // Each round must give exactly one warning that names the file. Emptying the list here
            // also lets the check at the end show that reading the renewed copies gave none.
            EXPECT_THAT(std::exchange(Logged.Warnings, {}), ElementsAre(HasSubstr(File(".copy").string()))) << name;
            EXPECT_TRUE(store.KeepCopy(KeptRows)) << name;
        }
        EXPECT_EQ(SqliteStore(Folder.Path()).KeptCopy(), KeptRows) << name;
    }
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AKeepThatFailsLeavesTheOldCopyAndSaysWhy) {
    {
        SqliteStore store(Folder.Path());
        ASSERT_TRUE(store.KeepCopy(KeptRows));
        // The limit comes after the first keep, which therefore lands whole, and it lets no more
        // than the first 100 bytes of the next one through.
        const FileSizeLimit full(100);
        const Services::FlushResult result = store.KeepCopy({{"save", std::string(100'000, 'n')}});
        EXPECT_FALSE(result);
        EXPECT_EQ(result.Cause, Services::Unkept::DiskFull);
        // What the store holds in memory must not run ahead of the disk: after a failed keep it
        // still gives the copy that can be read there.
        EXPECT_EQ(store.KeptCopy(), KeptRows);
    }
    EXPECT_EQ(SqliteStore(Folder.Path()).KeptCopy(), KeptRows);
    EXPECT_FALSE(std::filesystem::exists(File(".copy.new")));
}

TEST_F(SqliteStoreTest, TheCopyFollowsTheClaimOnAFolderThatIsMadeAgain) {
    const std::filesystem::path folder = Folder.Path() / "data";
    SqliteStore first(folder);
    std::filesystem::remove_all(folder);
    // The folder has gone together with the claimed file. This keep has to make the folder again
    // and claim it, not just write the copy.
    EXPECT_TRUE(first.KeepCopy({{"save", "first"}}));
    EXPECT_TRUE(std::filesystem::exists(folder / SqliteStore::CopyName));
    std::filesystem::remove_all(folder);
    {
        // With the folder deleted once more, the second store finds nothing claimed there and
        // takes it. First must notice that when it next keeps a copy.
        SqliteStore second(folder);
        EXPECT_TRUE(second.KeepCopy({{"save", "second"}}));
        EXPECT_FALSE(first.KeepCopy({{"save", "first again"}}));
    }
    // Opens although First is still alive, since First has lost its claim and the second store has
    // gone.
    EXPECT_EQ(SqliteStore(folder).KeptCopy(), (SqliteStore::Entries{{"save", "second"}}));
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("Another copy of Furrow is using " + folder.string())));
}

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    {
        const SqliteStore first(Folder.Path());
        // The same folder spelled another way, so comparing the paths as text would not be enough
        // to refuse it.
        EXPECT_THROW(SqliteStore(Folder.Path() / "."), HostError);
    }
    EXPECT_NO_THROW(SqliteStore{Folder.Path()});
}

} // namespace
} // namespace Furrow::Host
