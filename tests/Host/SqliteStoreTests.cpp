#include "Host/Sqlite/SqliteStore.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include "Engine/Base/Log.h"
#include "Host/HostError.h"
#include "Support/FileSizeLimit.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SqliteStoreTest : public testing::Test {
protected:
    std::filesystem::path File(const std::string& ending = "") const {
        return Folder.Path() / (SqliteStore::FileName + ending);
    }

    void Store(const char* key, const std::string& value) const {
        SqliteStore store(Folder.Path());
        store.Set(key, value);
        ASSERT_TRUE(store.Flush());
    }

    Playtest::TemporaryFolder Folder;
    Log::Capture Logged;
};

/// Another program on the store file, or a test's hand in it.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_database); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase() { sqlite3_close(_database); }

    /// The first column of the first row.
    std::string Run(const std::string& sql) {
        std::string first;
        const auto keep = [](void* into, int, char** values, char**) {
            if (static_cast<std::string*>(into)->empty() && values[0]) *static_cast<std::string*>(into) = values[0];
            return 0;
        };
        char* error = nullptr;
        if (sqlite3_exec(_database, sql.c_str(), keep, &first, &error) != SQLITE_OK) {
            const std::string text = error ? error : "";
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
        return first;
    }

private:
    sqlite3* _database = nullptr;
};

/// A farm's worth of rows, over many pages of the table and of its index.
SqliteStore::Entries ManyRows() {
    SqliteStore::Entries rows;
    for (int number = 0; number < 300; ++number)
        rows[fmt::format("key {:03}", number)] = std::string(900, 'a' + number % 26);
    return rows;
}

void Overwrite(const std::filesystem::path& file, std::int64_t at, const std::string& bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Damage that a table scan reads past, and that makes writes fail.
struct Damage {
    const char* Name;
    std::function<void(const std::filesystem::path& file)> Apply;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }
};

const Damage Damages[] = {
    {"AnIndexPage",
     [](const std::filesystem::path& file) {
         std::int64_t page = 0;
         std::int64_t size = 0;
         {
             RawDatabase raw(file);
             page = std::stoll(raw.Run("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'"));
             size = std::stoll(raw.Run("PRAGMA page_size"));
         }
         Overwrite(file, (page - 1) * size, std::string(64, '\x5a'));
     }},
    {"TheListOfFreePages",
     [](const std::filesystem::path& file) {
         {
             RawDatabase raw(file);
             raw.Run("INSERT INTO kv VALUES('spare', zeroblob(200000)); DELETE FROM kv WHERE key = 'spare'");
             ASSERT_NE(raw.Run("PRAGMA freelist_count"), "0");
         }
         // The first free page, which leads to the others, is said to lie far beyond the end of the file.
         Overwrite(file, 32, "\x0f\xff\xff\xff");
     }},
    {"AllOfIt", [](const std::filesystem::path& file) { Overwrite(file, 0, std::string(4096, '\x5a')); }},
};

class DamagedStore : public SqliteStoreTest, public testing::WithParamInterface<Damage> {
protected:
    SqliteStore::Entries StoreManyRows() {
        SqliteStore store(Folder.Path());
        for (const auto& [key, value] : ManyRows()) store.Set(key, value);
        EXPECT_TRUE(store.Flush());
        return ManyRows();
    }

    /// The new file is sound, and kept with all that was written.
    void ExpectMended(const SqliteStore::Entries& rows) {
        EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("It is kept as " + File(".unreadable").string())));
        EXPECT_TRUE(std::filesystem::exists(File(".unreadable")));
        EXPECT_EQ(RawDatabase(File()).Run("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(SqliteStore(Folder.Path()).Stored(), rows);
    }
};

TEST_P(DamagedStore, IsMendedAtStartUpFromWhatCouldBeRead) {
    SqliteStore::Entries rows = StoreManyRows();
    GetParam().Apply(File());
    {
        SqliteStore store(Folder.Path());
        if (std::string_view(GetParam().Name) == "AllOfIt") rows.clear();
        EXPECT_EQ(store.Stored(), rows);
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
        GetParam().Apply(File());
        for (const char* key : {"key 007", "later"}) {
            store.Set(key, std::string(20'000, 'l'));
            rows[key] = std::string(20'000, 'l');
        }
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.Stored(), rows);
    }
    ExpectMended(rows);
}

INSTANTIATE_TEST_SUITE_P(Of, DamagedStore, testing::ValuesIn(Damages),
                         [](const auto& damage) { return std::string(damage.param.Name); });

TEST_F(SqliteStoreTest, AStoreHeldByAnotherProgramIsWaitedForAndNeverPlayedOver) {
    Store("farm", "old");
    RawDatabase other(File());
    other.Run("BEGIN EXCLUSIVE; INSERT INTO kv VALUES('other', 'program')");
    EXPECT_THAT([&] { SqliteStore(Folder.Path(), std::chrono::milliseconds(300)); },
                testing::ThrowsMessage<HostError>(HasSubstr("held by another program")));

    std::thread letGo([&] {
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
    EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), "new");
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AStoreReachedFromTwoFoldersIsClaimedOnce) {
    Store("farm", "old");
    const std::filesystem::path other = Folder.Path() / "other";
    std::filesystem::create_directory(other);
    std::filesystem::create_symlink(File(), other / SqliteStore::FileName);
    {
        const SqliteStore first(Folder.Path());
        EXPECT_THROW(SqliteStore{other}, HostError);
    }
    {
        const SqliteStore second(other);
        EXPECT_EQ(second.Get("farm"), "old");
        EXPECT_THROW(SqliteStore{Folder.Path()}, HostError);
    }
}

TEST_F(SqliteStoreTest, AFolderDeletedInPlayIsMadeAgainWithAllOfTheFarm) {
    const std::filesystem::path folder = Folder.Path() / "data";
    {
        SqliteStore store(folder);
        store.Set("farm", "old");
        store.Set("other", "kept");
        ASSERT_TRUE(store.Flush());
        std::filesystem::remove_all(folder);
        store.Set("farm", "new");
        EXPECT_TRUE(store.Flush());
        EXPECT_THROW(SqliteStore{folder}, HostError);
    }
    EXPECT_EQ(SqliteStore(folder).Stored(), (SqliteStore::Entries{{"farm", "new"}, {"other", "kept"}}));
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("made again")));
}

TEST_F(SqliteStoreTest, KeepsExactlyWhatWasFlushed) {
    const SqliteStore::Entries kept{{"'); DROP TABLE kv; --", std::string("a\0b\xff", 4)}, {"empty", ""}};
    {
        SqliteStore store(Folder.Path() / "new/folder");
        for (const auto& [key, value] : kept) store.Set(key, value);
        ASSERT_TRUE(store.Flush());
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
        store.Set("b", std::string(1'000'000, 'x'));
        EXPECT_FALSE(store.Flush());
    };
    {
        SqliteStore store(Folder.Path());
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

TEST_F(SqliteStoreTest, FilesThatAreNoDatabaseAreKeptAside) {
    for (const std::string ending : {".unreadable", ".unreadable2"}) {
        std::ofstream(File()) << "a shopping list" << ending;
        Store("farm", ending);

        std::string kept;
        std::getline(std::ifstream(File(ending)), kept);
        EXPECT_EQ(kept, "a shopping list" + ending);
        EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), ending);
    }
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("store.db.unreadable"), HasSubstr("store.db.unreadable2")));
}

TEST_F(SqliteStoreTest, AFarmThatWasOutOfReachAtStartUpIsNotOverwritten) {
    Store("farm", "old");
    std::filesystem::rename(File(), File(".away"));
    std::filesystem::create_directory(File());
    {
        SqliteStore store(Folder.Path());
        std::filesystem::remove(File());
        std::filesystem::rename(File(".away"), File());
        store.Set("farm", "new");
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_THAT(Logged.Errors, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(SqliteStore(Folder.Path()).Get("farm"), "old");
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeGivesErrorsAndAWorkingMemory) {
    std::ofstream(File()) << "in the way";
    SqliteStore store(File() / "below");
    store.Set("farm", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.Get("farm"), "new");
    EXPECT_EQ(Logged.Errors.size(), 1u);
}

TEST_F(SqliteStoreTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    {
        const SqliteStore first(Folder.Path());
        EXPECT_THROW(SqliteStore(Folder.Path() / "."), HostError);
    }
    EXPECT_NO_THROW(SqliteStore{Folder.Path()});
}

} // namespace
} // namespace Furrow::Host
