#include "Host/Sqlite/SqliteStore.h"

#include <fstream>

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
